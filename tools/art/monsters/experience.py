"""The experience monster: a star-shaped piñata that rides on an open book."""

from draw import CREAM, GEM, GOLD, GREEN, VIOLET, WHITE, circle, path, radial, stroke

from . import hats
from .faces import face
from .paint import FINE, PINK, at, both, gloss, solid, sparkles

STAR = (
    "M-12 38Q0 20 12 38L32 70 72 78Q92 84 78 100L52 128 58 168Q58 188 40 180L0 162-40 180Q-58 188-58 168L-52 128"
    "-78 100Q-92 84-72 78L-32 70Z"
)


def _tassel(colour):
    return path("M0 0Q20-4 26 16L16 12Q22 24 14 36L10 22 2 28Q6 12 0 0Z", colour, 4)


def figure():
    half_book = (
        solid("M0 204L84 188 90 206Q40 210 10 222H0Z", "#7B55CF", 6)
        + path("M0 194Q30 168 74 176L82 196Q36 192 0 212Z", CREAM, FINE)
        + stroke("M18 194Q42 182 66 186", VIOLET, 3)
    )
    return (
        radial("glow", 0, 118, 116, (0.45, "#FFF3B0", 0.95), (1, GOLD, 0))
        + circle(0, 118, 116, "url(#glow)", 0)
        + both(half_book)
        + at(_tassel(PINK), 82, 90)
        + at(_tassel(GEM), -82, 90, mirror=True)
        + solid(STAR, "#FFD84D")
        + path("M-51 144Q0 152 51 144L53 156l-9 7-8-7-9 6-9-7-9 3H-9l-9-3-9 7-9-6-8 7-9-7Z", PINK, 0)
        + path("M-22 56H22L30 70l-10 6-10-6-10 7-10-7-10 6-10-6Z", GEM, 0)
        + path(STAR, "none")
        + gloss("M-68 88L-46 84", 6)
        + face("happy", -6, 106, 1.05)
        + at(hats.scholar_cap(), 4, 44, 0.85, 10)
        + sparkles(WHITE, (-76, 46, 14), (98, 156, 11), (-98, 160, 9))
        + sparkles(GREEN, (84, 52, 11), (-104, 70, 6))
    )
