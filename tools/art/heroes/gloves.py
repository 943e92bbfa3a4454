"""The floating paws, bare and gloved, drawn about their centre."""

from draw import CREAM, GEM, GOLD, INK, RED, WHITE, ball, circle, group, light, path, shade, star, stroke
from weapons.cel import heart, jewel, solid

BARE = "#FFF1D6"
FUR_CUFF = "M-12 -22Q-24 -30 -28 -16Q-36 -8 -30 0Q-36 10 -27 16Q-22 30 -11 22Q-18 0 -12 -22Z"
PLAIN_CUFF = "M-12 -21L-25 -22Q-34 0 -25 22L-12 21Q-18 0 -12 -21Z"
FLARED_CUFF = "M-11 -20L-25 -26L-23 -10L-33 0L-23 10L-25 26L-11 20Q-17 0 -11 -20Z"

# cuff, its colour, and the badge on the back of the hand
GLOVES = (
    (PLAIN_CUFF, GOLD, stroke("M-6 -7h8M-7 0h9M-6 7h8", shade(WHITE), 3)),
    (FUR_CUFF, WHITE, stroke("M-2 -8V8M-9 -4L5 4M-9 4L5 -4", WHITE, 3)),
    (FUR_CUFF, CREAM, heart(-1, 0, 8, "#F23F7F", 0)),
    (FLARED_CUFF, GOLD, star(-1, 0, 10, 5, GOLD, line=0)),
    (PLAIN_CUFF, "#D5DEEE", jewel(-1, 0, 7, GEM, 3)),
    (FUR_CUFF, WHITE, star(-1, 0, 10, 4, WHITE, 6, 0)),
    (PLAIN_CUFF, "#A9683C", path("M-8 8Q-10 -8 7 -9Q8 6 -8 8Z", light("#7BE07B", 0.6), 3)),
    (FLARED_CUFF, CREAM, jewel(-1, 0, 7, RED, 3)),
    (PLAIN_CUFF, CREAM, path("M-8 -14L4 -10L-8 -6ZM-10 -4L6 0L-10 4ZM-8 6L4 10L-8 14Z", "#8A4630", 0)),
    (FLARED_CUFF, RED, "".join(circle(x, y, 3.5, "#E6EAF5", 0) for x, y in ((1, -9), (-4, 0), (1, 9)))),
)


def paw(colour=BARE):
    return ball(0, 0, 22, 21.5, colour, 6) + stroke("M11 -6h9M11 6h9", INK, 4)


def glove(index, colour):
    cuff, trim, badge = GLOVES[index]
    return paw(colour) + badge + solid(cuff, trim, line=5, depth=7, gloss=0)


def held(drawing, right, x=40, y=40):
    """A paw in place: level around a grip for the right hand, raised a little for the left."""
    return group(drawing, x=x, y=y, turn=0 if right else -25)
