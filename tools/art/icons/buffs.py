"""Timed boosts: what is boosted, with a green arrow."""

from draw import GREEN, INK, RED, WHITE, circle, ellipse, star, stroke

from .kit import BLUE, ORANGE, PINK, YELLOW, disc, glint, pair, put, solid
from .props import COIN, COIN_RIM, CROWN, OGRE, XP, arrow_up, flame, question, sword


def _buff(subject):
    return put(subject, -6, -6, 0.87) + put(arrow_up(), 25, 22, 0.52)


def _imp():
    ears = pair(solid("M-34 -4L-36 -38 -8 -24Z", BLUE))
    body = solid("M0 -28C30 -28 40 -4 40 14C40 44 -40 44 -40 14C-40 -4 -30 -28 0 -28Z", BLUE)
    eyes = pair(ellipse(-15, 0, 10, 12, WHITE, 3) + circle(-13, 1, 5.5, INK, 0) + ellipse(-27, 16, 5, 3, PINK, 0))
    return ears + body + eyes + stroke("M-7 18Q0 25 7 18", INK, 4) + glint("M-20 -17Q-13 -22 -5 -22")


ICONS = {
    "buff_attack": _buff(put(flame(RED, ORANGE), scale=1.02) + put(sword(), turn=45)),
    "buff_gold": _buff(COIN),
    "buff_experience": _buff(disc(0, 0, 41, GREEN) + put(XP, 0, -3, 1.1)),
    "buff_boss": _buff(OGRE),
    "buff_spawn": _buff(_imp()),
    "fever": flame("#FF7A45", YELLOW) + star(0, 21, 13, 6.5, WHITE, line=2.5),
    "crown": CROWN,
    "random_gold": COIN_RIM + question(),
}
