"""The actions of the raising mini-game."""

from draw import CREAM, GEM, GOLD, GREEN, INK, RED, WHITE, circle, path, rect, stroke

from .kit import AMBER, BLUE, DETAIL, EDGE, ORANGE, PAPER, STEEL, WOOD, YELLOW
from .kit import glint, glyph, pair, put, slab, solid
from .props import COIN, drop, flame, sun


def _rice_bowl():
    rice = "M-35 2C-44 -14 -30 -22 -24 -21C-22 -36 -6 -36 -2 -33C10 -40 24 -30 23 -21C36 -22 42 -8 35 2Z"
    return (
        glyph("M8 -14L30 -39M14 -10L39 -30", WOOD, 4, 3)
        + solid(rice, WHITE)
        + stroke("M-18 -12L-14 -14M-3 -21L1 -20M10 -11L14 -9", "#B9B2D9", 3)
        + rect(-16, 30, 32, 11, 3, CREAM, EDGE)
        + solid("M-41 0L41 0C39 46 -39 46 -41 0Z", RED)
        + stroke("M-28 12Q-21 6 -14 13T0 14T14 13T28 12", CREAM, 4)
    )


def _eye_drops():
    bottle = (
        path("M-7 -20L-3 -40 3 -40 7 -20Z", WHITE, EDGE)
        + slab(-19, -14, 38, 50, 10, GEM)
        + rect(-12, -23, 24, 10, 3, BLUE, 4)
        + path("M-14 11Q0 -6 14 11Q0 27 -14 11Z", WHITE, 3)
        + circle(0, 11, 5, INK, 0)
    )
    return put(bottle, 6, -7, 1.08, -125) + put(drop(GEM), -31, 32, 0.28)


def _dumbbell(colour):
    weights = pair(slab(-45, -14, 12, 28, 4, colour) + slab(-35, -24, 18, 48, 6, colour) + glint("M-28 -16L-28 -6", 3))
    return put(rect(-20, -6, 40, 12, 2, STEEL, EDGE) + weights, turn=-30, scale=0.95)


def _briefcase():
    return (
        glyph("M-14 -20L-14 -34 14 -34 14 -20", PAPER, 5, 4)
        + slab(-41, -22, 82, 60, 9, WOOD)
        + solid("M-41 -14Q-41 -22 -33 -22L33 -22Q41 -22 41 -14L41 2Q0 18 -41 2Z", "#F0B273")
        + slab(-8, 1, 16, 18, 4, GOLD, 4)
        + glint("M-32 -13L-16 -13")
    )


def _money_bag():
    return (
        solid("M-11 -20L-22 -39Q-8 -35 0 -41Q8 -35 22 -39L11 -20Z", GREEN)
        + solid("M-12 -20L12 -20C46 0 50 41 16 41L-16 41C-50 41 -46 0 -12 -20Z", GREEN)
        + rect(-16, -25, 32, 9, 4, AMBER, 4)
        + put(COIN, 0, 13, 0.48)
        + glint("M-29 12Q-26 0 -18 -6")
    )


def _talk():
    bubble = "M0 -37C54 -37 56 24 2 25Q-10 38 -28 39Q-20 31 -21 21C-54 8 -46 -37 0 -37Z"
    return solid(bubble, CREAM) + "".join(circle(x, -6, 6, INK, 0) for x in (-19, 0, 19))


def _trunks():
    dots = pair("".join(circle(x, y, 4.5, WHITE, 0) for x, y in ((24, -3), (14, 10), (29, 14))))
    return (
        solid("M-33 -22L33 -22 42 27 8 34 0 12 -8 34 -42 27Z", GEM)
        + dots
        + slab(-35, -33, 70, 15, 5, ORANGE)
        + glyph("M-7 -6L0 -22 7 -6", YELLOW, DETAIL, 2.5)
    )


ICONS = {
    "food": _rice_bowl(),
    "eye_drops": _eye_drops(),
    "exercise": _dumbbell(BLUE),
    "power_exercise": flame(RED, ORANGE) + put(_dumbbell(GOLD), 0, 8, 0.9, 12),
    "work": _briefcase(),
    "money": _money_bag(),
    "talk": _talk(),
    "swimsuit": _trunks(),
    "sun": sun(),
}
