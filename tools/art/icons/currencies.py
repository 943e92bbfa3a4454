"""What the player earns and spends."""

from draw import CREAM, GOLD, GREEN, INK, RED, TICKET, VIOLET, circle, light, path, shade, star, stroke

from .kit import DETAIL, EDGE, PINK, TEAL, YELLOW, disc, glint, pair, put, shadow, solid, twinkle
from .props import COIN, CUT_GEM, SKULL, XP, question


def _ingots():
    edge = "M-13 -15L13 -15 17 -6 21 15 -21 15 -17 -6Z"
    ingot = (
        path(edge, GOLD, 0)
        + path("M-13 -15L13 -15 17 -5 -17 -5Z", light(YELLOW), 0)
        + path("M10 -5L17 -5 21 15 -21 15 -20 9 12 9Z", shadow(GOLD), 0)
        + path(edge, "none", EDGE)
    )
    return put(ingot, -21, 19) + put(ingot, 21, 19) + put(ingot, 0, -13, 1.12) + twinkle(29, -28, 14)


def _ticket(colour, emblem):
    edge = "M-39 -25L39 -25 39 -8C29 -8 29 8 39 8L39 25 -39 25 -39 8C-29 8 -29 -8 -39 -8Z"
    tear = stroke("M18 -18L18 -13M18 -3L18 3M18 13L18 18", INK, 3)
    return put(solid(edge, colour) + tear + glint("M-32 -18L-22 -18", 3) + put(emblem, -6), turn=-20)


def _crystal():
    edge = "M0 -43L30 -19 30 17 0 43 -30 17 -30 -19Z"
    return (
        path(edge, VIOLET, 0)
        + path("M0 -43L0 0 -30 17 -30 -19Z", light(VIOLET, 0.55), 0)
        + path("M0 43L0 0 30 -19 30 17Z", shade(VIOLET, 0.4), 0)
        + path("M0 -24L16 -11 16 10 0 24 -16 10 -16 -11Z", "#DDB8FF", 2, ink=CREAM)
        + path(edge, "none", EDGE)
        + twinkle(-26, -25, 14)
    )


def _patch():
    cloth = solid("M-34 -34Q0 -28 34 -34Q28 0 34 34Q0 28 -34 34Q-28 0 -34 -34Z", PINK)
    seam = stroke("M-20 -23L-13 -23M-4 -23L4 -23M13 -23L20 -23", CREAM, 3)
    stitches = "".join(put(seam, turn=90 * i) for i in range(4))
    button = disc(0, 0, 15, YELLOW, 4) + pair(circle(4, -4, 2.4, INK, 0) + circle(4, 4, 2.4, INK, 0))
    return put(cloth + stitches + button, turn=-12)


def _puzzle_piece():
    edge = (
        "M-39 -19L-17 -19C-34 -50 18 -50 1 -19L21 -19 21 1C50 -16 50 36 21 19L21 40 -39 40"
        "L-39 17C-20 29 -20 -9 -39 3Z"
    )
    return solid(edge, TEAL) + put(question(), -1, 10, 0.76) + glint("M-13 -32Q-11 -36 -6 -36", DETAIL)


def _horned_skull():
    horns = pair(solid("M-28 0Q-49 -16 -37 -42Q-31 -25 -12 -22Z", RED))
    return horns + put(SKULL, 0, 8, 0.88) + stroke("M6 -24L1 -16 7 -11", INK, 3)


ICONS = {
    "gold": COIN,
    "gold_bar": _ingots(),
    "gem": CUT_GEM + twinkle(27, -28, 14),
    "ticket": _ticket(TICKET, star(0, 1, 17, 8.5, CREAM, line=3)),
    "rebirth_gem": _crystal(),
    "costume_piece": _patch(),
    "hidden_piece": _puzzle_piece(),
    "hidden_ticket": _ticket(TEAL, put(question(), scale=0.66)),
    "boss_kill": _horned_skull(),
    "experience": disc(0, 0, 41, GREEN) + glint("M-30 -17Q-23 -30 -9 -33") + put(XP, scale=1.1),
}
