"""The hidden monster's fourth six heads: spirits of the elements."""

from draw import GEM, GOLD, GREEN, VIOLET, WHITE, ball, group, path, stroke, tube
from items.props import BARK, BLUE, CRIMSON, ICE, LEAF, ORANGE, PINK, PURPLE, STEEL, YELLOW
from items.props import bead, bolt, crown, flame, gem, sparkle
from items.shapes import pair, puff, solid, twin, whole

from .faces import front, glare, grin, stare, tusks


def blaze():
    fire = "M0 64C-84 64 -98 0 -84 -52L-64 -30Q-70 -70 -44 -98L-30 -66Q-20 -100 14 -113Q10 -84 30 -66L54 -98" \
        "Q72 -64 66 -34L88 -58C100 4 82 64 0 64Z"
    return [
        solid(fire, CRIMSON),
        group(path(fire, ORANGE, 0), x=-3, y=8, scale=0.8),
        group(path(fire, YELLOW, 0), x=-7, y=18, scale=0.58),
        glare(4),
        grin(),
        gem(-9, -24, 12, CRIMSON),
        flame(-104, -52, 0.5),
        flame(104, -60, 0.55),
    ]


def frost():
    return [
        pair("M44 16L92 0L112 -40L70 -34L40 -10Z", BLUE),
        pair("M16 -40L32 -78L72 -98L72 -54L48 -20Z", GEM),
        solid(whole("M0 -113L22 -78L14 -36L0 -36"), ICE),
        solid(whole("M0 -52L42 -46L64 -8L56 38L42 68L30 54L16 80L6 64L0 86"), ICE),
        glare(0, GEM),
        tusks(40),
        gem(-8, -30, 13, BLUE),
        sparkle(-94, 40, 13, WHITE),
    ]


def storm():
    return [
        *(bolt(x, y, 1.55, turn, 6) for x, y, turn in ((-62, -68, 140), (0, -74, 170), (62, -68, 205))),
        solid(puff(0, 2, 82, 52, 10), BLUE),
        glare(0, YELLOW),
        front(pair("M6 -8Q10 -28 28 -26Q44 -42 60 -30Q44 -10 6 -8Z", WHITE, 5)),
        grin(30),
        solid(puff(-68, 46, 22, 13, 6, 1.4), STEEL, 5),
        solid(puff(60, 48, 22, 13, 6, 1.4), STEEL, 5),
    ]


def kraken():
    return [
        tube(twin("M40 30C100 56 112 0 90 -14M30 44Q44 82 70 66"), PURPLE, 15, 6),
        tube("M-14 46Q-8 76 -26 80M10 46Q8 72 20 80", VIOLET, 12, 6),
        solid(whole("M0 -74C78 -74 78 -6 56 24Q50 56 0 56"), VIOLET),
        glare(2, YELLOW),
        bead(-9, 35, 9, PINK, 5),
        stroke("M38 -40L38 -39M50 -24L50 -23M-50 -28L-50 -27", PURPLE, 10),
        crown(0, -62, 1.02, jewel=GEM, line=6),
    ]


def volcano():
    spouts = ((-22, 0.7, -42), (22, 0.7, 42), (0, 0.95, 0))
    return [
        *(flame(x, -54, size, GOLD, turn) for x, size, turn in spouts),
        solid(whole("M0 -58L36 -58Q50 -14 78 12L92 46L56 64L0 66"), BARK),
        solid("M-38 -62L38 -62L52 -28Q40 -16 32 -36Q20 -10 8 -34Q-8 -20 -16 -38Q-40 -10 -50 -32Z", ORANGE, 5),
        stroke("M62 12L54 28L68 42M-70 18L-62 32L-72 44", ORANGE, 5),
        glare(6, YELLOW),
        grin(36),
        bead(-70, -62, 10, ORANGE),
        bead(76, -48, 9, ORANGE),
        bead(62, -94, 7, YELLOW),
    ]


def blossom():
    return [
        pair("M30 50Q84 84 112 36Q70 14 30 50Z", LEAF),
        solid(puff(0, -16, 68, 64, 7, 1.65), CRIMSON),
        solid(puff(0, -8, 58, 54, 10, 1.45), PINK, 5),
        ball(0, 8, 57, 53, GREEN),
        stare(4, 14),
        grin(33),
        solid(whole("M0 -72L14 -52L38 -58L32 -34L0 -38"), GOLD, 5),
    ]


ELEMENTALS = (blaze, frost, storm, kraken, volcano, blossom)
