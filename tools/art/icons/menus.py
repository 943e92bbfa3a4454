"""Doors to the menus, and the settings."""

from draw import CREAM, GEM, GOLD, GREEN, INK, RED, VIOLET, WHITE, circle, path, rect, star, stroke

from .kit import BLUE, DETAIL, EDGE, ORANGE, PAPER, PINK, STEEL, TEAL, WOOD, YELLOW
from .kit import disc, glint, glyph, outline, pair, polar, put, shadow, slab, solid, twinkle
from .props import BOLT, COIN, CUT_GEM, STAR, heart

_SPEAKER = solid("M-41 -14L-24 -14 0 -35 0 35 -24 14 -41 14Z", CREAM)


def _home():
    return (
        rect(17, -36, 13, 24, 2, STEEL, EDGE)
        + slab(-31, -8, 62, 48, 4, PAPER)
        + solid("M0 -41L43 -3 36 5 -36 5 -43 -3Z", RED)
        + solid("M-11 40L-11 23C-11 9 11 9 11 23L11 40Z", WOOD, 4)
        + circle(0, -12, 7.5, GEM, DETAIL)
        + glint("M-26 -7L-5 -27")
    )


def _exchange():
    arrow = path("M3 -39Q34 -41 36 -17L43 -17 30 -2 17 -17 24 -17Q22 -28 3 -27Z", GREEN, 4)
    return put(COIN, -20, -19, 0.56) + put(CUT_GEM, 19, 21, 0.57) + arrow + put(arrow, turn=180)


def _mail():
    return (
        slab(-42, -30, 84, 62, 8, CREAM)
        + stroke("M-39 29L-12 2M39 29L12 2", INK, 3)
        + path("M-38 -29L38 -29 0 9Z", WHITE, 4)
        + put(heart(), 0, 5, 0.36)
    )


def _gift():
    return (
        pair(solid("M0 -19C-8 -48 -36 -42 -27 -24Q-22 -17 0 -19Z", GOLD))
        + slab(-33, -4, 66, 45, 5, RED)
        + slab(-39, -19, 78, 20, 5, RED)
        + rect(-8, -19, 16, 60, 1, GOLD, 4)
        + glint("M-31 -11L-18 -11")
    )


def _open_box():
    return (
        pair(path("M-30 2L-42 -12 -16 -12 -6 2Z", shadow(BLUE), 4))
        + put(STAR, 0, -19, 0.56, 10)
        + slab(-32, 2, 64, 39, 4, BLUE)
        + rect(-8, 2, 16, 39, 1, PINK, 4)
        + twinkle(-31, -31, 11, PINK)
        + twinkle(33, -31, 10, GEM)
        + glint("M-24 22L-24 10 -17 10", DETAIL)
    )


def _trophy():
    return (
        pair(glyph("M-24 -28L-37 -28Q-39 -4 -18 -2", GOLD, 5, 4))
        + rect(-7, 8, 14, 22, 2, ORANGE, EDGE)
        + solid("M-27 -39L27 -39C29 32 -29 32 -27 -39Z", GOLD)
        + slab(-24, 27, 48, 14, 4, WOOD)
        + star(0, -16, 14, 7, WHITE, line=2.5)
        + glint("M-20 -31L-19 -19", DETAIL)
    )


def _code():
    asterisk = stroke("M0 -7L0 7M-6 -3.5L6 3.5M-6 3.5L6 -3.5", INK, DETAIL)
    key = glyph("M-8 22L34 22 34 34M21 22L21 32", GOLD, 7, 4) + disc(-20, 22, 17, GOLD) + circle(-22, 22, 5.5, INK, 0)
    card = slab(-42, -38, 84, 46, 9, VIOLET) + rect(-33, -29, 66, 26, 5, CREAM, 3)
    return card + "".join(put(asterisk, x, -16) for x in (-20, 0, 20)) + key


def _television():
    return (
        glyph("M-15 -38L0 -24 15 -38", STEEL, 4, DETAIL)
        + slab(-42, -24, 84, 63, 13, RED)
        + slab(-32, -15, 64, 44, 8, GEM, 4)
        + path("M-9 -6L14 7 -9 20Z", WHITE, DETAIL)
    )


def _gear():
    tooth = ((31, -16), (42, -10), (42, 10), (31, 16))
    edge = outline(polar(radius, 45 * i + angle) for i in range(8) for radius, angle in tooth)
    return solid(edge, STEEL) + disc(0, 0, 19, BLUE, 4) + circle(0, 0, 8, INK, 0)


def _megaphone():
    horn = (
        glyph("M-18 10L-13 30", STEEL, 9, 4)
        + slab(-39, -13, 22, 26, 8, RED)
        + solid("M-21 -13Q0 -15 16 -30L16 30Q0 15 -21 13Z", CREAM)
        + slab(12, -33, 12, 66, 6, RED)
    )
    return put(horn + glyph("M34 -17L38 -20M35 0L40 0M34 17L38 20", YELLOW, 4, 3), -1, 0, 0.98, -14)


def _chart():
    bars = ((-41, 34, GEM), (-13, 56, GREEN), (15, 78, GOLD))
    return "".join(slab(x, 39 - h, 26, h, 5, colour) + glint(f"M{x + 8} {48 - h}l0 10") for x, h, colour in bars)


def _review():
    bubble = "M-24 -39L24 -39Q41 -39 41 -22L41 9Q41 26 24 26L0 26 -22 42 -19 26Q-41 28 -41 9L-41 -22Q-41 -39 -24 -39Z"
    return solid(bubble, PINK) + put(STAR, 0, -8, 0.6)


def _way_out():
    return (
        rect(-37, -37, 50, 74, 4, YELLOW, EDGE)
        + solid("M-38 -37L-10 -27 -10 43 -38 37Z", WOOD)
        + circle(-18, 7, 3.5, INK, 0)
        + solid("M0 -8L20 -8 20 -21 43 1 20 23 20 10 0 10Z", RED)
    )


def _battery():
    body = rect(30, -11, 12, 22, 4, STEEL, EDGE) + slab(-42, -26, 75, 52, 10, STEEL)
    return body + slab(-34, -18, 59, 36, 4, GREEN, 3) + put(BOLT, -4, 0, 0.74, 8)


def _wrench():
    edge = "M-9 -49L-9 -30 0 -25 9 -30 9 -49C34 -41 32 -12 11 -6L11 20 -11 20 -11 -6C-32 -12 -34 -41 -9 -49Z"
    return put(solid(edge, STEEL) + slab(-13, 4, 26, 49, 12, ORANGE) + circle(0, 40, 4, INK, 0), turn=45)


def _potion(colour):
    flask = rect(-6, -27, 12, 10, 2, PAPER, DETAIL) + rect(-7, -19, 14, 12, 2, WHITE, DETAIL)
    return flask + disc(0, 3, 15, colour, 4) + glint("M-8 1Q-7 -4 -3 -5", 3)


def _potion_bag():
    return (
        put(_potion(TEAL), 17, -15, turn=16)
        + put(_potion(RED), -15, -16, turn=-14)
        + solid("M-35 -4L35 -4Q48 41 22 41L-22 41Q-48 41 -35 -4Z", WOOD)
        + solid("M-37 -5L37 -5Q40 20 0 22Q-40 20 -37 -5Z", "#F0B273")
        + slab(-8, 12, 16, 17, 4, GOLD, 4)
    )


ICONS = {
    "home": _home(),
    "exchange": _exchange(),
    "mail": _mail(),
    "gift": _gift(),
    "gift_box": _open_box(),
    "goal": _trophy(),
    "code": _code(),
    "advert": _television(),
    "settings": _gear(),
    "notice": _megaphone(),
    "stats": _chart(),
    "review": _review(),
    "quit": _way_out(),
    "sound_on": _SPEAKER + glyph("M14 -12Q22 0 14 12M27 -26Q46 0 27 26", GEM, 7, 4),
    "sound_off": _SPEAKER + glyph("M15 -11L37 11M37 -11L15 11", RED, 8, 4),
    "battery": _battery(),
    "developer": _wrench(),
    "bag": _potion_bag(),
}
