"""The hidden monster's first six heads: things found on a forest floor."""

from draw import GEM, GOLD, INK, ball, ellipse, path, stroke, tube
from items.props import AMBER, BARK, BLUE, BONE, LEAF, ORANGE, PINK, STONE, WOOD, YELLOW, bead
from items.shapes import puff, solid, twin, whole

from .faces import front, glare, grin, lamps, stare, tusks


def stump():
    return [
        tube("M50 -4Q80 -10 82 -42", BARK, 10),
        solid("M82 -42Q62 -70 94 -88Q112 -56 82 -42Z", LEAF, 6),
        solid(whole("M0 -50L54 -50Q50 20 68 56L40 52L26 64L0 58"), WOOD),
        ellipse(0, -50, 54, 17, BONE),
        ellipse(0, -50, 28, 7, "none", 4, ink=WOOD),
        stroke("M40 -24L42 4M-48 30L-52 44", BARK, 4),
        stare(2),
        tusks(42),
    ]


def toadstool():
    return [
        ball(0, 16, 57, 47, BONE),
        solid(whole("M0 -88C52 -88 90 -44 88 -20Q80 -6 0 -18"), BLUE),
        *(ellipse(x, y, r, r * 0.75, YELLOW, 0) for x, y, r in ((-52, -36, 13), (-2, -54, 18), (48, -46, 12))),
        glare(10),
        grin(36),
    ]


def boulder():
    return [
        solid("M-66 -20L-44 -56L20 -64L60 -38L70 22L46 60L-42 60L-70 28Z", STONE),
        solid("M-52 -46Q-40 -74 -10 -68Q30 -82 48 -52Q40 -34 24 -44Q8 -26 -10 -44Q-34 -28 -52 -46Z", LEAF, 6),
        front(path(whole("M0 -10L44 -22L46 12L32 20L0 14"), INK, 3)),
        lamps(0, GEM),
        stroke("M-38 42L-22 34L-8 42L6 34L22 42M66 4L50 12L52 26", width=5),
    ]


def cactus():
    return [
        tube("M44 20Q84 22 82 -22M-44 4Q-82 4 -80 -36", LEAF, 19),
        solid(whole("M0 -66C60 -66 60 -6 56 34Q52 62 0 62"), LEAF),
        stroke(twin("M38 -50L48 -62M54 40L68 46") + "M-10 -40L-12 -30M16 -42L18 -32M92 -8L104 -10", width=4),
        solid(puff(8, -70, 17, 14, 5, 1.7), PINK, 5),
        bead(8, -70, 7, GOLD),
        stare(0, 14),
        grin(),
    ]


def acorn():
    return [
        tube("M4 -66Q4 -88 22 -92", BARK, 9),
        solid(whole("M0 -30L58 -30C66 30 36 56 0 70"), AMBER),
        solid(whole("M0 -72Q68 -70 74 -24Q62 -8 48 -20Q32 -6 16 -20Q8 -14 0 -14"), BARK),
        stroke("M-44 -38Q-32 -28 -22 -40Q-8 -28 4 -40Q16 -28 28 -40Q38 -30 50 -38", WOOD, 4),
        glare(10),
        tusks(44),
    ]


def pumpkin():
    mouth = "M-40 22L-22 30L-14 22L0 32L14 22L22 30L40 22Q32 52 12 48L6 42L0 50Q-32 54 -40 22Z"
    return [
        solid("M-12 -44Q-12 -74 8 -86L24 -74Q10 -64 12 -44Z", LEAF, 6),
        solid(whole("M0 -46Q20 -60 36 -48C92 -56 94 62 34 56Q18 66 0 62"), ORANGE),
        stroke("M36 -47Q62 0 44 46M-36 -47Q-46 -38 -50 -26", BARK, 4),
        front(path(twin("M10 4L38 -24L44 8Z") + mouth, YELLOW, 5)),
    ]


WOODLAND = (stump, toadstool, boulder, cactus, acorn, pumpkin)
