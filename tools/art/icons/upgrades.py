"""The rows of the upgrade lists. Red stands for critical hits, blue for double hits, a target for a chance."""

from draw import CREAM, GEM, INK, RED, circle, path, stroke

from .kit import BLUE, DETAIL, ORANGE, PAPER, PURPLE, WOOD, YELLOW, disc, glint, glyph, put, slab, solid
from .props import BOLT, COIN, arrow_up, burst, sword


def _chance(colour):
    sight = "".join(put(glyph("M0 -40L0 -33", colour, 7, DETAIL), turn=90 * i) for i in range(4))
    percent = stroke("M-10 15L10 -15", INK, 6) + "".join(circle(x, x * 0.75, 5.5, "none", 4.5) for x in (-12, 12))
    return disc(0, 0, 38, colour) + circle(0, 0, 26, CREAM, 3) + sight + percent


def _tier(colour, numeral):
    badge = solid("M0 -43L38 -22 38 22 0 43 -38 22 -38 -22Z", colour)
    return badge + glint("M-29 -4L-29 -17 -8 -29") + glyph(numeral, CREAM, 10, 4)


def _formula():
    sums = stroke("M-20 -10L-6 -10M-13 -17L-13 -3M7 -16L19 -4M19 -16L7 -4", RED, 5)
    sums += stroke("M-11 8L11 8M-11 17L11 17", INK, 5)
    return slab(-31, -32, 62, 64, 2, PAPER) + sums + slab(-39, -41, 78, 14, 7, WOOD) + slab(-39, 27, 78, 14, 7, WOOD)


def _price_cut():
    return put(COIN, -8, -8, 0.84) + put(arrow_up(), 21, 18, 0.62, 180)


def _tap():
    hand = (
        "M-8 6L-8 -24C-8 -35 8 -35 8 -24L8 -8Q17 -13 21 -4Q33 -7 33 6Q33 24 26 32L-4 32"
        "Q-14 22 -23 8C-27 -2 -15 -4 -8 6Z"
    )
    cuff = path("M-6 27L28 27 28 38 -6 38Z", BLUE, 4)
    return put(COIN, -12, -12, 0.74) + put(solid(hand, CREAM) + cuff, 8, 11, 0.8, -25)


ICONS = {
    "damage": put(sword(), turn=45) + put(arrow_up(), -25, -24, 0.48),
    "critical_damage": burst(RED) + put(sword(YELLOW, ORANGE), scale=0.92, turn=45),
    "double_damage": put(sword(GEM, BLUE), -16, -2, 0.8, 16) + put(sword(GEM, BLUE), 19, 2, 0.8, 16),
    "critical_chance": _chance(RED),
    "double_chance": _chance(BLUE),
    "speed": glyph("M-32 -25L-16 -25M-39 -6L-26 -6M-34 24L-16 24", GEM, 6, DETAIL) + put(BOLT, 11),
    "tier_2": _tier(BLUE, "M-12 -10C-10 -25 15 -23 12 -7C10 2 -4 8 -12 18L13 18"),
    "tier_3": _tier(PURPLE, "M-11 -15C2 -27 24 -8 -1 -1C26 2 6 30 -12 15"),
    "formula": _formula(),
    "cost": _price_cut(),
    "click": _tap(),
}
