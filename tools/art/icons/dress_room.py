"""The tabs of the dress room."""

from draw import CREAM, GOLD, INK, RED, WHITE, circle, ellipse, path, stroke

from .kit import BLUE, DETAIL, ORANGE, PAPER, PINK, PURPLE, disc, glint, glyph, pair, put, slab, solid


def _hat():
    brim = solid("M-42 22C-42 4 42 4 42 22C42 42 -42 42 -42 22Z", PURPLE)
    top = solid("M-24 20L-28 -30C-26 -41 26 -41 28 -30L24 20Q0 30 -24 20Z", PURPLE)
    band = path("M-25 4Q0 13 25 4L24 20Q0 30 -24 20Z", GOLD, 4)
    return put(brim + top + band + glint("M-19 -26L-17 -5"), turn=-8)


def _mitten():
    edge = "M-18 24Q-34 10 -38 -4C-40 -17 -25 -18 -18 -6C-26 -52 38 -52 32 -4Q30 12 24 24Z"
    return put(solid(edge, BLUE) + glint("M-9 -17Q-7 -29 3 -31") + slab(-23, 21, 52, 18, 7, CREAM), 1, 0, turn=8)


def _tail():
    edge = (
        "M-36 24Q-22 26 -16 19L-26 12 -19 8 -26 -3 -18 -4C-14 -32 16 -26 28 -42"
        "C50 -14 44 18 20 32C2 43 -20 43 -38 38Q-44 30 -36 24Z"
    )
    tip = path("M-4 -22C8 -29 20 -31 28 -42Q41 -24 40 -4L29 -11 24 -1 16 -14 5 -9Z", CREAM, 4)
    return solid(edge, ORANGE) + tip + stroke("M6 24Q17 19 21 11", INK, 3) + glint("M-9 10Q-8 0 -4 -7")


def _santa_hat():
    cap = solid("M-33 20C-30 -20 -12 -40 10 -37Q32 -33 36 -6L20 -12Q27 4 29 20Z", RED)
    return cap + glint("M-20 0Q-16 -19 -4 -26") + slab(-41, 16, 78, 23, 11, WHITE) + disc(32, -4, 11, WHITE)


def _face():
    ears = pair(solid("M-36 -4Q-44 -28 -34 -40Q-18 -36 -8 -22Z", PAPER) + path("M-31 -16L-31 -30 -19 -22Z", PINK, 0))
    head = solid("M0 -27C28 -27 41 -10 41 9C41 50 -41 50 -41 9C-41 -10 -28 -27 0 -27Z", PAPER)
    eyes = pair(ellipse(-16, 4, 6.5, 8.5, INK, 0) + ellipse(-27, 17, 6, 4, PINK, 0))
    eyes += circle(-18, 1, 2.6, WHITE, 0) + circle(14, 1, 2.6, WHITE, 0)
    return ears + head + eyes + stroke("M-9 18Q-4 25 0 17Q4 25 9 18", INK, DETAIL)


def _empty_hanger():
    hanger = glyph("M-10 -27C-10 -42 12 -41 10 -27Q9 -21 0 -17L0 -11 37 14 -37 14 0 -11", CREAM, 7, 4)
    return hanger + disc(23, 23, 19, RED) + stroke("M16 16L30 30M30 16L16 30", WHITE, 6)


ICONS = {
    "hat": _hat(),
    "glove": _mitten(),
    "tail": _tail(),
    "santa": _santa_hat(),
    "skin": _face(),
    "unequip": _empty_hanger(),
}
