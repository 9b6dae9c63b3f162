"""Makes broken copies of the digit face, each differing from it in one thing only, for the tests that
show such a face is left out, and one rewritten by fontTools with no change at all, which must still be
taken, so each broken copy is known to be refused for its own change. Lists the files it made in
variants.txt beside them.

usage: make_broken_faces.py SOURCE_TTF OUT_DIR
"""

import io
import os
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph

DIGITS = [chr(c) for c in range(0x30, 0x3A)]


def digit_glyphs(font):
    cmap = font.getBestCmap()
    return [cmap[ord(d)] for d in DIGITS]


def set_advances(font, advance):
    for name in digit_glyphs(font):
        font["hmtx"][name] = (advance, font["hmtx"][name][1])


def round_trip(font):
    pass


def zero_advances(font):
    set_advances(font, 0)


def full_em_digits(font):
    set_advances(font, font["head"].unitsPerEm)


def units_per_em_16(font):
    font["head"].unitsPerEm = 16


def empty_glyphs(font):
    for name in digit_glyphs(font):
        font["glyf"][name] = Glyph()  # no contours, no instructions


def remap(font, mapping):
    for table in font["cmap"].tables:
        for d, glyph in mapping.items():
            if glyph is None:
                table.cmap.pop(ord(d), None)
            else:
                table.cmap[ord(d)] = glyph


def missing_digits(font):
    remap(font, {d: None for d in "789"})


def notdef_digits(font):
    remap(font, {d: ".notdef" for d in DIGITS})


def one_glyph_digits(font):
    remap(font, {d: digit_glyphs(font)[0] for d in DIGITS})


def move_outlines(font, transform):
    glyf = font["glyf"]
    for name in digit_glyphs(font):
        coordinates = glyf[name].coordinates
        for k, (x, y) in enumerate(coordinates):
            coordinates[k] = transform(x, y)


def dot_glyphs(font):
    move_outlines(font, lambda x, y: (x // 64, y // 64))


def ink_above_the_line(font):
    em = font["head"].unitsPerEm
    move_outlines(font, lambda x, y: (x, y + 4 * em))


def scale_line(font, ascent, descent):
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent = round(hhea.ascent * ascent), round(hhea.descent * descent)
    os2.sTypoAscender, os2.sTypoDescender = round(os2.sTypoAscender * ascent), round(os2.sTypoDescender * descent)
    os2.usWinAscent, os2.usWinDescent = round(os2.usWinAscent * ascent), round(os2.usWinDescent * descent)


def tall_ascent(font):
    scale_line(font, 2, 1)


def deep_descent(font):
    scale_line(font, 1, 3)


EDITS = [round_trip, zero_advances, full_em_digits, units_per_em_16, empty_glyphs, missing_digits, notdef_digits,
         one_glyph_digits, dot_glyphs, ink_above_the_line, tall_ascent, deep_descent]

# Variants of the bytes themselves: the start of the file as a cut-short copy leaves it, the same
# bytes in reverse (no font at all) and nothing.
CUTS = {"truncated": lambda raw: raw[:1500], "not_a_font": lambda raw: raw[::-1], "empty": lambda raw: b""}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    source, out = sys.argv[1:]
    with open(source, "rb") as f:
        raw = f.read()
    os.makedirs(out, exist_ok=True)
    made = {}
    for name, cut in CUTS.items():
        made[name] = cut(raw)
    for edit in EDITS:
        font = TTFont(io.BytesIO(raw), recalcTimestamp=False)
        edit(font)
        data = io.BytesIO()
        font.save(data)
        made[edit.__name__] = data.getvalue()
    for name, data in made.items():
        with open(os.path.join(out, name + ".ttf"), "wb") as f:
            f.write(data)
    with open(os.path.join(out, "variants.txt"), "w") as f:
        f.write("".join(name + ".ttf\n" for name in made))


if __name__ == "__main__":
    main()
