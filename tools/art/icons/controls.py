"""Glyphs on buttons and beside figures."""

from draw import CREAM, GOLD, GREEN, INK, RED, circle, stroke

from .kit import BLUE, STEEL, WOOD, disc, glyph, put, slab, solid
from .props import SKULL, STAR, drop, heart


def _lock():
    shackle = glyph("M-19 -4L-19 -16C-19 -42 19 -42 19 -16L19 -4", STEEL, 9)
    keyhole = circle(0, 12, 7, INK, 0) + stroke("M0 14L0 27", INK, 7)
    return shackle + slab(-34, -8, 68, 49, 10, CREAM) + keyhole


def _repeat():
    arrow = solid("M-40 -4C-38 -30 -10 -32 14 -31L14 -42 40 -23 14 -4 14 -15C-4 -16 -22 -16 -24 -4Z", CREAM)
    return arrow + put(arrow, turn=180)


def _clock():
    marks = stroke("M0 -31L0 -28M31 0L28 0M0 31L0 28M-31 0L-28 0", INK, 4)
    return disc(0, 0, 41, CREAM) + marks + stroke("M0 -19L0 0 15 10", INK, 7) + circle(0, 0, 4.5, RED, 3)


def _flag():
    cloth = solid("M-27 -34C-6 -46 10 -22 38 -34L29 -12 38 8C10 20 -6 -4 -27 8Z", CREAM)
    return cloth + glyph("M-29 -36L-29 37", WOOD, 7, 4.5) + circle(-29, -36, 7, GOLD, 4)


def _stop():
    """A red disc with a square in it, which no one takes for an empty box to tick."""
    return disc(0, 0, 42, RED) + slab(-16, -16, 32, 32, 6, CREAM, 4)


def _dice():
    pips = "".join(circle(x, y, 6.5, INK, 0) for x in (-17, 17) for y in (-17, 17))
    return put(slab(-35, -35, 70, 70, 15, CREAM) + pips + circle(0, 0, 7.5, RED, 0), turn=12)


ICONS = {
    "back": glyph("M-4 -30L-33 0 -4 30M-31 0L33 0", width=16),
    "close": glyph("M-28 -28L28 28M28 -28L-28 28", width=17),
    "check": glyph("M-31 3L-10 25 31 -25", GREEN, 18),
    "lock": _lock(),
    "play": solid("M-28 -31Q-28 -43 -17 -37L34 -7Q44 0 34 7L-17 37Q-28 43 -28 31Z", CREAM),
    "stop": _stop(),
    "plus": glyph("M0 -31L0 31M-31 0L31 0", width=18),
    "next": glyph("M-14 -31L17 0 -14 31", width=17),
    "down": glyph("M-31 -14L0 17 31 -14", width=17),
    "repeat": _repeat(),
    "info": disc(0, 0, 41, CREAM) + circle(0, -20, 7, INK, 0) + stroke("M-6 -3L1 -3 1 21M-8 22L10 22", INK, 9),
    "clock": _clock(),
    "heart": heart(),
    "mana": drop(BLUE),
    "star": STAR,
    "flag": _flag(),
    "skull": put(SKULL, scale=1.08),
    "dice": _dice(),
}
