"""Materials and small ornaments shared by the items, the pets and the bosses."""

from functools import partial

import draw
from draw import CREAM, GOLD, INK, RED, WHITE, circle, ellipse, eye, group, light, mix, path, shade, stroke

from . import shapes

WOOD = "#C4834A"
BARK = "#8A5638"
STONE = "#A9A6C2"
STEEL = "#C9D6EA"
IRON = "#6F7399"
BONE = "#FFF0CF"
AMBER = "#F29A2E"
ORANGE = "#FF8A3D"
YELLOW = "#FFE66B"
CRIMSON = "#E8455A"
PINK = "#FF9EC4"
LEAF = "#5DBE5A"
TEAL = "#3FCDB4"
BLUE = "#5B8DF0"
ICE = "#C8F1FF"
PURPLE = "#8B5FD6"
NIGHT = "#453A7D"
MAW = "#6B2345"

# The pen for small pictures, whose outline is a little thinner.
FINE = 5.5
fine_solid = partial(shapes.solid, line=FINE)
fine_pair = partial(shapes.pair, line=FINE)
fine_ball = partial(draw.ball, line=FINE)
fine_tube = partial(draw.tube, line=5)


def _outline(x, y, r, corners):
    return [(x + dx * r, y + dy * r) for dx, dy in corners]


def gem(x, y, r, colour, line=4):
    """A cut stone, point down."""
    rim = _outline(x, y, r, ((-1, -0.25), (-0.55, -0.8), (0.55, -0.8), (1, -0.25), (0, 1)))
    left, right = _outline(x, y, r, ((-0.35, -0.25), (0.35, -0.25)))
    return (
        draw.polygon(rim, colour, 0)
        + draw.polygon([right, *rim[2:]], shade(colour), 0)
        + draw.polygon([*rim[:3], right, left], mix(colour, WHITE, 0.6), 0)
        + draw.polygon(rim, "none", line)
    )


def bead(x, y, r, colour, line=4):
    return circle(x, y, r, colour, line) + circle(x - r * 0.28, y - r * 0.3, r * 0.28, WHITE, 0)


def coin(x, y, r, line=4):
    face = draw.star(x, y, r * 0.62, r * 0.32, AMBER, line=0)
    return circle(x, y, r, GOLD, line) + face


def sparkle(x, y, r, colour=YELLOW, line=2.5):
    return draw.star(x, y, r, r * 0.36, colour, 4, line)


def glow(x, y, r, colour):
    name = f"glow{x}_{y}"
    stops = (0, colour, 0.9), (0.55, colour, 0.55), (1, colour, 0)
    return draw.radial(name, x, y, r, *stops) + circle(x, y, r, f"url(#{name})", 0)


def crown(x, y, scale, turn=0, jewel=RED, line=FINE):
    """A three-pointed crown, 76 wide before scaling, standing on (x, y)."""
    width = line / scale
    points = shapes.solid(shapes.whole("M0 -48L16 -22L38 -38L30 0L0 3"), GOLD, width)
    return group(points, bead(0, -13, 7, jewel, width * 0.55), x=x, y=y, turn=turn, scale=scale)


def flame(x, y, scale, colour=ORANGE, turn=0, line=5):
    """A tongue of fire, 60 high before scaling, standing on (x, y)."""
    outer = path("M0 0C-26 0 -26 -24 -16 -38L-10 -30Q-10 -50 6 -60Q4 -44 16 -32C26 -18 20 0 0 0Z", colour, line / scale)
    core = path("M0 -6C-14 -6 -10 -20 0 -32C8 -22 14 -6 0 -6Z", light(colour, 0.7), 0)
    return group(outer, core, x=x, y=y, turn=turn, scale=scale)


def bolt(x, y, scale, turn=0, line=4):
    d = "M-3 -24L13 -24L5 -6L15 -6L-8 26L-3 4L-14 4Z"
    return group(path(d, YELLOW, line / scale), x=x, y=y, turn=turn, scale=scale)


def sword(x, y, scale, turn=0, blade=STEEL, line=4):
    """An upright sword, 76 long before scaling, centred on (x, y)."""
    width = line / scale
    return group(
        draw.rect(-4, 16, 8, 19, 4, BARK, width),
        path("M0 -41L10 -28L9 14L-9 14L-10 -28Z", blade, width),
        stroke("M-2 -27L-2 8", WHITE, 3.5),
        draw.rect(-18, 11, 36, 9, 4, GOLD, width),
        x=x, y=y, turn=turn, scale=scale,
    )


def skull(x, y, scale):
    head = path(shapes.whole("M0 -17C22 -17 22 8 10 9L10 17L0 17"), CREAM, 3.5 / scale)
    sockets = stroke("M-7 -3L-7 -1M7 -3L7 -1", width=8) + stroke("M-3 12L-3 16M3 12L3 16", width=2)
    return group(head, sockets, x=x, y=y, scale=scale)


def bright_eyes(x, y, gap, r, look):
    return eye(x - gap, y, r, look) + eye(x + gap, y, r, look)


def cheeks(x, y, gap, r):
    return "".join(ellipse(x + side * gap, y, r, r * 0.62, RED, 0, 0.6) for side in (-1, 1))


def smile(x, y, w):
    return stroke(f"M{x - w} {y}Q{x} {y + w + 2} {x + w} {y}", INK, 3.5)
