"""Makes the run folder's digit face: the ten digits 0-9 of a monospaced Japanese Gothic, whose
half-width digits advance half an em, renamed so that it carries none of the source face's names,
with the source's licence text and a note on how it was made beside it.

usage: make_digit_face.py --source ipag.ttf --copyright copyright --out FACE.ttf
"""

import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Miltoa Digits"
POSTSCRIPT = "MiltoaDigits-Regular"
DIGITS = range(0x30, 0x3A)
# The names a face is known by; the copyright (0), version (5) and licence (13, 14) stay as they are.
RENAMED = {1: FAMILY, 2: "Regular", 3: f"{FAMILY} Regular", 4: f"{FAMILY} Regular", 6: POSTSCRIPT}
DROPPED = {16, 17, 18, 21, 22}


def fail(message):
    print(f"make_digit_face: {message}", file=sys.stderr)
    sys.exit(1)


def digits_only(source):
    font = TTFont(source)
    cmap = font.getBestCmap() or {}
    missing = [chr(u) for u in DIGITS if u not in cmap]
    if missing:
        fail(f"{source} lacks the digits {''.join(missing)}")
    options = subset.Options()
    options.layout_features = []  # digits need no substitution or positioning
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.drop_tables += ["GSUB", "GPOS", "GDEF"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=DIGITS)
    subsetter.subset(font)
    return font


def rename(font, source_family):
    font["OS/2"].achVendID = "NONE"  # the source's vendor code is its maker's name
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in DROPPED]
    for record in names.names:
        if record.nameID in RENAMED:
            record.string = RENAMED[record.nameID]
    names.setName(f"The digits 0-9 of {source_family}, with its design and metrics, renamed.", 10, 3, 1, 0x409)
    left = [n.toUnicode() for n in names.names if n.nameID not in (0, 10, 13, 14) and "IPA" in n.toUnicode()]
    if left:
        fail(f"a name still carries the source's name: {left}")


def licence_text(copyright_path):
    """The licence paragraph of a Debian copyright file, as plain text."""
    out, inside = [], False
    with open(copyright_path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("License:"):
                inside = line.split(":", 1)[1].strip().startswith("IPA")
                continue
            if inside:
                if line and not line.startswith(" "):
                    inside = False
                    continue
                out.append("" if line.strip() == "." else line[1:])
    text = "\n".join(out).strip()
    if "IPA Font License Agreement" not in text:
        fail(f"no licence text found in {copyright_path}")
    return text + "\n"


def note(face_name, source, source_family):
    return (
        f"{face_name}: the digit face of the drill programs\n\n"
        f"Made at build time from {source} ({source_family}, Debian's fonts-ipafont-gothic):\n"
        "the glyphs of the ten half-width digits 0-9 kept with their outlines, hinting and\n"
        "metrics (each digit advances half an em), every other glyph removed, and the family\n"
        f"renamed \"{FAMILY}\", as the licence beside this file (LICENSE.txt) asks of a\n"
        "derived font. It is licensed under that same licence.\n\n"
        "The programs draw digits with this face and everything else with IPAPGothic. To go back\n"
        "to the original fonts, delete this folder: the programs then draw digits with IPAPGothic\n"
        "too (wider digits, which may not fit their boxes). The original face is the file named\n"
        "above.\n"
    )


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--copyright", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    if not os.path.isfile(args.source):
        fail(f"no font file {args.source}")
    font = digits_only(args.source)
    source_family = TTFont(args.source)["name"].getDebugName(1) or os.path.basename(args.source)
    rename(font, source_family)
    folder = os.path.dirname(os.path.abspath(args.out))
    os.makedirs(folder, exist_ok=True)
    font.save(args.out)
    with open(os.path.join(folder, "LICENSE.txt"), "w", encoding="utf-8") as f:
        f.write(licence_text(args.copyright))
    with open(os.path.join(folder, "README.txt"), "w", encoding="utf-8") as f:
        f.write(note(os.path.basename(args.out), args.source, source_family))


if __name__ == "__main__":
    main()
