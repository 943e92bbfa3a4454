"""Pictures that celebrate."""

from draw import CREAM, GOLD
from icons.kit import PINK, YELLOW, put, twinkle
from icons.props import COIN, STAR, arrow_up, heart, sun

from .shapes import halo


def _level_up():
    arrows = "".join(put(arrow_up(YELLOW), x, 44, 0.85) for x in (-80, 80)) + put(arrow_up(GOLD), 0, -14, 1.8)
    stars = put(STAR, -80, -66, 0.5, -15) + put(STAR, 84, -58, 0.42, 20) + put(STAR, 0, 92, 0.44)
    sparkles = "".join(twinkle(x, y, 13, CREAM, 0) for x, y in ((48, -96), (-108, -18), (46, 98), (-48, 100)))
    return halo(127, YELLOW) + arrows + stars + sparkles


def _hearts():
    small = put(heart(PINK), 52, -42, 0.72, 18) + put(heart(PINK), -52, -56, 0.5, -22)
    sparkles = twinkle(64, 46, 15, CREAM, 0) + twinkle(-2, -72, 12, CREAM, 0)
    return halo(94, PINK, 0.5) + put(heart(), -14, 26, 1.15, -12) + small + sparkles


EFFECTS = {
    "level_up": (256, _level_up()),
    "hearts": (192, _hearts()),
    "sun": (192, put(sun(), scale=2.04)),
    "coin": (64, put(COIN, scale=0.7)),
}
