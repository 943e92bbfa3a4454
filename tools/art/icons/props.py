"""Things that appear in several icons and effects, each drawn about the origin at full icon size."""

from draw import CREAM, GEM, GOLD, GREEN, INK, RED, WHITE, circle, ellipse, group, light, path, shade, star, stroke

from .kit import AMBER, DETAIL, EDGE, ORANGE, PINK, STEEL, WOOD, YELLOW
from .kit import disc, glint, glyph, pair, put, slab, solid, spikes

COIN_RIM = disc(0, 0, 41, GOLD) + circle(0, 0, 29, "#FFB228", DETAIL, ink=AMBER) + glint("M-33 -10Q-28 -28 -11 -33")
COIN = COIN_RIM + star(2, 4, 22, 11, "#D97A14", line=0) + star(0, 1, 22, 11, "#FFF3A8", line=0)

_GEM_EDGE = "M-23 -32L23 -32 42 -9 0 39 -42 -9Z"
CUT_GEM = (
    path(_GEM_EDGE, GEM, 0)
    + path("M-23 -32L0 -32 -17 -9 -42 -9Z", light(GEM, 0.7), 0)
    + path("M0 -32L17 -9 -17 -9Z", light(GEM, 0.45), 0)
    + path("M-42 -9L-17 -9 0 39Z", light(GEM, 0.25), 0)
    + path("M42 -9L17 -9 0 39Z", shade(GEM, 0.35), 0)
    + path("M23 -32L42 -9 17 -9Z", shade(GEM, 0.15), 0)
    + path(_GEM_EDGE, "none", EDGE)
)

STAR = put(solid(spikes(5, 44, 23), GOLD) + glint("M-27 -10L-10 -13 -2 -28"), y=4)
BOLT = solid("M-6 -42L24 -42 10 -13 31 -13 -14 42 -4 7 -29 7Z", YELLOW) + glint("M-1 -34L-15 -2")
XP = glyph("M-23 -12L-6 12M-6 -12L-23 12M8 12L8 -12C28 -14 28 5 8 3", WHITE, 7, 4)

CROWN = (
    solid("M-32 26L-37 -16 -17 0 0 -28 17 0 37 -16 32 26Z", GOLD)
    + slab(-34, 22, 68, 14, 5, ORANGE)
    + pair(circle(-36, -20, 6.5, YELLOW, 4))
    + circle(0, -31, 7.5, YELLOW, 4)
    + path("M0 -4L8 6 0 16 -8 6Z", RED, 3)
    + glint("M-28 -1L-26 14")
)

SKULL = (
    solid("M0 -38C46 -38 48 12 23 20L23 32Q23 38 17 38L-17 38Q-23 38 -23 32L-23 20C-48 12 -46 -38 0 -38Z", CREAM)
    + pair(ellipse(-16, -3, 10, 11, INK, 0) + stroke("M-8 28L-8 37", INK, 4))
    + circle(-19, -7, 3, WHITE, 0)
    + circle(13, -7, 3, WHITE, 0)
    + path("M0 10L4 17 -4 17Z", INK, 3)
)

OGRE = (
    pair(solid("M-30 -6Q-47 -20 -36 -41Q-31 -26 -14 -24Z", CREAM))
    + solid("M0 -28C26 -28 38 -12 38 10C38 32 22 40 0 40C-22 40 -38 32 -38 10C-38 -12 -26 -28 0 -28Z", RED)
    + pair(path("M-28 -7L-6 1Q-8 12 -18 11Q-29 9 -28 -7Z", YELLOW, DETAIL) + circle(-15, 3, 4, INK, 0))
    + path("M-18 22Q0 17 18 22Q14 32 0 32Q-14 32 -18 22Z", INK, 3)
    + pair(path("M-17 28L-15 15 -7 30Z", WHITE, 2.5))
    + glint("M-20 -17Q-13 -22 -5 -22")
)

_FLAME = "M2 -42C8 -26 18 -24 21 -12L28 -22C46 6 36 41 0 41C-34 41 -44 10 -27 -16L-19 -7C-19 -24 -6 -28 2 -42Z"


def flame(colour, core):
    return solid(_FLAME, colour) + path("M0 -10C6 4 19 8 18 21C16 39 -16 39 -18 21C-18 8 -6 4 0 -10Z", core, 0)


def heart(colour=RED):
    edge = "M0 -19C14 -46 44 -34 41 -8C39 12 16 28 0 39C-16 28 -39 12 -41 -8C-44 -34 -14 -46 0 -19Z"
    return solid(edge, colour) + glint("M-32 -11Q-31 -24 -19 -24", 5)


def drop(colour):
    edge = "M0 -42C10 -22 31 -8 31 13C31 50 -31 50 -31 13C-31 -8 -10 -22 0 -42Z"
    return solid(edge, colour) + glint("M-21 12Q-21 1 -12 -8", 5)


def sword(blade=STEEL, hilt=GOLD):
    """Points up, and is long enough to fill the icon's diagonal."""
    edge = "M0 -56L15 -38 13 18 -13 18 -15 -38Z"
    return (
        path("M-6 22L6 22 6 42 -6 42Z", WOOD, EDGE)
        + circle(0, 45, 8.5, hilt, EDGE)
        + path(edge, light(blade, 0.45), 0)
        + path("M0 -56L15 -38 13 18 0 18Z", shade(blade, 0.18), 0)
        + path(edge, "none", EDGE)
        + slab(-23, 14, 46, 14, 7, hilt)
    )


def arrow_up(colour=GREEN):
    return solid("M0 -40L36 0 17 0 17 38 -17 38 -17 0 -36 0Z", colour) + glint("M-19 -8L-2 -27", 5)


def burst(colour):
    return solid(spikes(5, 43, 27, 38, 27), colour)


def question(colour=CREAM):
    return glyph("M-12 -12C-12 -29 14 -28 13 -12C12 -3 0 -4 0 4M0 22L0 22.5", colour, 11, 3.5)


def sun():
    face = (
        pair(ellipse(-10, -3, 3.4, 5, INK, 0) + ellipse(-17, 7, 5, 3.2, PINK, 0))
        + circle(-11, -5, 1.3, WHITE, 0)
        + circle(9, -5, 1.3, WHITE, 0)
        + path("M-7 6L7 6Q6 15 0 15Q-6 15 -7 6Z", RED, 2.6)
    )
    rays = "".join(group(path("M-10 -27Q-6 -38 0 -43Q6 -38 10 -27Z", ORANGE, EDGE), turn=36 * i) for i in range(10))
    return rays + disc(0, 0, 29, YELLOW) + glint("M-20 -11Q-16 -19 -8 -22", 3) + face
