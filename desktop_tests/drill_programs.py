"""What the desktop tests know of each drill program, written out independently of the programs' own tables."""

from dataclasses import dataclass
from decimal import Decimal


@dataclass(frozen=True)
class Drill:
    name: str
    caption: str
    msgtitle: str
    window: tuple   # client area: left, top, width, height in twips
    results: tuple  # results window's client area: left, top in twips
    boxes: int = 1
    decomposition: bool = False


BASE = (10710, 8295)

DRILLS = {d.name: d for d in [
    Drill("orvalen", "「１桁のたし算・ひき算」 for Windows", "１けたのたしざん・ひきざん", (4215, 1320) + BASE, (2790, 1320)),
    Drill("eskorat", "「１０００より小さい小数のたし算・ひき算」 for Windows", "１０００より小さい小数のたしざん・ひきざん",
          (3675, 1500, 10710, 7575), (2430, 1665)),
    Drill("falvino", "「１桁のかけ算」 for Windows", "１けたのかけざん", (4035, 1140) + BASE, (2970, 1320)),
    Drill("hulvane", "「３桁までのかけ算」 for Windows", "３けたまでのかけざん", (4380, 1845, 10710, 7980), (2970, 1665)),
    Drill("ixmorel", "「１００より小さい小数のかけ算」 for Windows", "１００より小さい小数のかけざん",
          (4380, 1320, 10710, 7890), (2790, 1320)),
    Drill("jelkarno", "「１０００より小さい小数のかけ算」 for Windows", "１０００より小さい小数のかけざん",
          (4215, 1665, 10710, 7890), (3135, 1665)),
    Drill("kovraine", "「２桁までのわり算」 for Windows", "２けたまでのわりざん", (3675, 1320, 11550, 7665), (2790, 1320), boxes=2),
    Drill("lunmesko", "「３桁までのわり算」 for Windows", "３けたまでのわりざん", (3675, 1140, 11550, 7665), (2790, 1320), boxes=2),
    Drill("mirvola", "「１桁の数の分解」 for Windows", "１けたのかずのぶんかい", (4215, 1320) + BASE, (2790, 1320),
          decomposition=True),
    Drill("nostrelo", "「2桁までの数の分解」 for Windows", "２けたまでのかずのぶんかい", (4215, 1320) + BASE, (2790, 1320),
          decomposition=True),
]}


def plain(d):
    """A decimal as a pupil types it: no exponent, no trailing zeros."""
    text = format(d.normalize(), "f")
    return text


def answers(drill, first, op, second):
    """The right answer texts for the problem boxes' texts."""
    a, c = Decimal(first), Decimal(second)
    if drill.decomposition:
        return [plain(a - c)]
    if op == "+":
        return [plain(a + c)]
    if op == "-":
        return [plain(a - c)]
    if op == "×":
        return [plain(a * c)]
    if op == "÷":
        return [str(int(a) // int(c)), str(int(a) % int(c))]
    raise AssertionError(f"unknown operator {op!r}")


def signed(box_text):
    """A problem box's number written with a sign place and no zero before the point."""
    if box_text.startswith("0."):
        return " " + box_text[1:]
    return " " + box_text


def problem_text(drill, first, op, second):
    if drill.decomposition:
        return signed(first) + "=" + signed(second) + "+□"
    return signed(first) + op + signed(second)
