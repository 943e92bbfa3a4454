"""The hidden monster's third six heads: helmets and machines."""

from draw import GEM, GOLD, GREEN, INK, RED, ball, circle, eye, path, rect, stroke, tube
from items.props import AMBER, BONE, CRIMSON, ICE, IRON, NIGHT, ORANGE, PURPLE, STEEL, TEAL, YELLOW
from items.props import bead, bolt, gem, sparkle
from items.shapes import pair, solid, twin, whole

from .faces import front, glare, lamps, stare, tusks


def knight():
    return [
        solid("M-8 -56C-20 -120 80 -122 100 -56L82 -62L88 -30Q52 -80 12 -56Z", CRIMSON),
        solid(whole("M0 -64Q60 -62 60 -6L64 50L0 66"), STEEL),
        front(
            path(whole("M0 -14L52 -26L52 14L0 22"), INK, 4),
            tube("M0 -58L0 -16M-52 -26L0 -14L52 -26", GOLD, 5, 4),
            stroke(twin("M12 36L12 48M30 32L30 44"), width=6),
        ),
        lamps(2, GEM),
    ]


def automaton():
    return [
        tube(twin("M70 -10L80 -62"), STEEL, 4, 5),
        bead(-80, -68, 10, RED, 5),
        bead(80, -68, 10, RED, 5),
        rect(-78, -20, 156, 46, 12, IRON),
        solid(whole("M0 -100Q28 -100 28 -54L0 -54"), ICE, 6),
        bolt(0, -76, 0.65),
        solid(whole("M0 -56L44 -56Q62 -56 62 -38L62 42Q62 60 44 60L0 60"), TEAL),
        front(circle(0, -12, 31, GOLD, 6), eye(0, -12, 19, -1, CRIMSON), rect(-32, 29, 64, 19, 6, BONE, 5)),
        front(stroke(twin("M16 30L16 47") + "M0 30L0 47", width=4)),
    ]


def diver():
    return [
        tube("M30 -54Q44 -100 78 -80Q100 -60 70 -10", IRON, 10, 6),
        rect(-18, -80, 36, 24, 6, GOLD),
        rect(-78, -18, 156, 38, 10, GOLD),
        ball(0, -2, 66, 62, AMBER),
        solid(whole("M0 50L56 44L66 62L0 72"), GOLD),
        front(circle(0, -2, 49, GOLD, 5), circle(0, -2, 40, NIGHT, 5), stroke("M-26 -20Q-20 -30 -8 -32", ICE, 5)),
        lamps(0, GREEN),
        *(circle(x, y, r, ICE, 4) for x, y, r in ((-70, -62, 9), (-56, -88, 6))),
    ]


def raider():
    return [
        pair("M48 -12C112 -18 110 -70 84 -104Q88 -54 42 -48Z", BONE),
        ball(0, 4, 58, 50, "#F2B48A"),
        solid(whole("M0 22L40 22L60 4Q74 46 48 62L40 54L24 80L12 72L0 88"), ORANGE),
        glare(2),
        solid(whole("M0 -74Q58 -70 62 -20L0 -20"), IRON),
        front(pair("M0 24Q26 14 44 44Q14 50 0 36Z", AMBER, 5)),
        solid("M-66 -30L66 -30L66 -14L0 -14L-9 14L-18 -14L-66 -14Z", GOLD, 5),
        gem(-9, -42, 14, GEM),
    ]


def warlord():
    return [
        solid(whole("M0 -66Q58 -66 66 -16L96 42L54 52L0 40"), NIGHT),
        stroke(twin("M58 6L72 2M60 28L82 22"), GOLD, 5),
        solid(whole("M0 -30L52 -30Q60 64 0 64"), CRIMSON),
        glare(6, YELLOW),
        tusks(44),
        solid(whole("M0 -34L56 -34L84 -46L78 -16L0 -16"), IRON, 6),
        front(solid(whole("M0 -56Q46 -60 50 -110C86 -56 40 -32 0 -32"), GOLD, 6), bead(0, -44, 13, RED, 5)),
    ]


def sorcerer():
    return [
        ball(0, 8, 58, 52, TEAL),
        solid(whole("M0 30L58 18Q66 54 38 64L30 56Q22 82 0 92"), STEEL),
        stare(8, 13),
        solid("M-50 -28Q-34 -94 16 -110Q62 -114 84 -74Q54 -88 40 -74L54 -28Z", PURPLE),
        path("M-44 -50Q0 -60 47 -50L54 -28L-50 -28Z", GOLD, 5),
        solid(whole("M0 -38Q70 -40 102 -6Q80 4 52 -10Q26 -18 0 -18"), PURPLE),
        gem(-6, -50, 14, RED),
        front(pair("M0 28Q28 18 46 44Q14 54 0 38Z", BONE, 5)),
        sparkle(86, -66, 15, line=4),
    ]


HELMS = (knight, automaton, diver, raider, warlord, sorcerer)
