"""The hidden monster's second six heads: wild beasts."""

from draw import CREAM, GOLD, INK, RED, WHITE, ball, ellipse, path, stroke
from items.props import AMBER, BARK, BLUE, BONE, CRIMSON, ICE, ORANGE, PINK, PURPLE, STEEL, TEAL, WOOD, YELLOW
from items.props import bead
from items.shapes import pair, puff, solid, twin, whole

from .faces import front, glare, muzzle, stare


def boar():
    return [
        solid("M-28 -44L-30 -82L-12 -68L0 -100L14 -70L36 -86L30 -44Z", CRIMSON),
        pair("M34 -44Q62 -72 88 -62Q86 -28 60 -16Z", BARK),
        ball(0, 4, 70, 58, BARK),
        glare(-10),
        front(pair("M24 50Q70 52 64 4Q52 30 26 30Z", BONE, 5), ball(0, 32, 28, 21, PINK, 6)),
        front(stroke(twin("M9 28L9 36"), width=7)),
    ]


def wolf():
    return [
        pair("M14 -46Q30 -84 60 -100Q74 -60 58 -22Z", BLUE),
        path(twin("M34 -50L54 -76L55 -38Z"), PINK, 0),
        solid(whole("M0 -56Q50 -56 62 -16L88 6L70 14L82 36L56 38Q36 66 0 66"), BLUE),
        front(path(whole("M0 -46L9 -30L4 10L52 18Q36 60 0 61"), ICE, 0)),
        glare(-6, YELLOW),
        muzzle(ICE),
    ]


def owl():
    return [
        solid(whole("M0 -54Q34 -58 80 -84Q80 -56 66 -36C88 20 56 62 0 62"), PURPLE),
        front(path(whole("M0 -16C30 -54 70 -14 52 20Q34 46 0 32"), CREAM, 5)),
        stare(0, 18),
        front(solid(whole("M0 12L14 22L0 52"), GOLD, 5), path(whole("M0 -48L9 -38L0 -26"), GOLD, 4)),
    ]


def ram():
    return [
        solid(whole("M0 -52Q56 -50 54 4Q46 66 0 66"), BONE),
        pair("M26 -50C60 -100 122 -56 102 0C90 32 50 24 56 -4Q74 4 78 -18Q72 -48 44 -26Z", AMBER),
        stroke(twin("M62 -70L58 -42M96 -48L76 -32M102 -6L80 -12"), width=4),
        solid(puff(-2, -52, 32, 18, 8, 1.4), WHITE, 6),
        glare(0, YELLOW),
        front(stroke(twin("M9 32L0 39L0 46Q8 53 16 47"), width=5)),
    ]


def frilled_lizard():
    return [
        solid(whole("M0 -94Q18 -68 48 -82Q54 -52 88 -52Q80 -20 106 -2Q82 12 86 42L0 46"), ORANGE),
        stroke(twin("M46 -76L20 -30M82 -48L40 -20M98 -2L50 4") + "M0 -86L0 -40", YELLOW, 5),
        solid(whole("M0 -46Q50 -48 54 -4Q72 20 58 44Q40 62 0 62"), TEAL),
        glare(-8, YELLOW),
        front(path(twin("M12 40L19 52L26 37Z"), WHITE, 3), stroke(twin("M0 41Q28 40 42 26M7 21L8 24"), width=5)),
    ]


def bear():
    return [
        *(ball(x, -44, 22, 22, WOOD) + ellipse(x, -44, 9, 9, INK, 0, 0.4) for x in (-56, 56)),
        ball(0, 4, 70, 58, WOOD),
        front(
            solid(whole("M0 -102Q16 -80 14 -52L0 -52"), BONE, 6),
            solid(whole("M0 -62L36 -56L30 -34L0 -20"), STEEL, 6),
            bead(0, -42, 9, RED),
        ),
        stare(0, 13),
        muzzle(BONE, 36),
        stroke("M38 18L52 8M40 30L54 20", BARK, 4),
    ]


BEASTS = (boar, wolf, owl, ram, frilled_lizard, bear)
