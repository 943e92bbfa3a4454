"""The twenty objects that bosses leave behind, from humble to priceless."""

from draw import CREAM, GEM, GOLD, GREEN, INK, RED, VIOLET, WHITE, circle, ellipse, group, path, rect, shade, stroke

from .props import AMBER, BARK, BLUE, BONE, CRIMSON, FINE, ICE, IRON, LEAF, NIGHT, ORANGE, PINK, PURPLE, STEEL, TEAL
from .props import WOOD, YELLOW, bead, flame, gem, glow, skull, sparkle
from .props import fine_ball as ball, fine_pair as pair, fine_solid as solid, fine_tube as tube
from .shapes import burst, twin, whole


def fang():
    return [
        solid("M-14 -38Q-8 -58 8 -46Q30 -56 32 -32C42 10 10 46 -34 54Q-6 14 -14 -38Z", BONE),
        solid("M-19 -36Q8 -24 37 -34L38 -20Q8 -8 -17 -21Z", BARK),
        stroke("M28 4L16 6L12 12", width=3.5),
    ]


def horn():
    return [
        solid("M-46 14C0 14 24 -8 26 -54C66 -10 44 54 -34 52Z", WOOD),
        stroke("M-14 11Q2 26 -2 47M8 0Q24 10 26 32M21 -20Q34 -16 43 -4", width=3.5),
        group(ellipse(0, 0, 11, 21, BONE, FINE), ellipse(0, 0, 4, 12, BARK, 0), x=-40, y=33, turn=-16),
    ]


def claw():
    talon = solid("M-11 0C-16 24 -8 44 12 56Q4 28 13 0Z", BONE) + ball(0, -2, 15, 16, LEAF)
    return [
        solid("M-16 -50L22 -50Q20 -34 34 -12L0 2L-34 -12Q-16 -32 -16 -50Z", LEAF),
        *(group(talon, x=x, y=y, turn=turn) for x, y, turn in ((27, -8, -14), (-30, -8, 26), (-2, 0, 6))),
        rect(-23, -56, 52, 15, 6, IRON, FINE),
        stroke("M-9 -48L-8 -48M3 -48L4 -48M15 -48L16 -48", STEEL, 5),
    ]


def feather():
    return [
        solid("M-30 32Q-44 0 -18 -22L-12 -10L-8 -30Q16 -52 50 -52Q52 -22 36 0L20 0L28 12Q4 42 -30 32Z", BLUE),
        path("M18 -42Q34 -49 47 -49Q47 -34 42 -20Q24 -22 18 -42Z", ICE, 0),
        stroke("M-44 50Q-10 4 24 -26", width=9),
        stroke("M-44 50Q-10 4 24 -26", CREAM, 3),
    ]


def wing():
    return [
        solid("M-50 30L-20 -34Q16 -54 56 -44Q36 -26 48 2Q22 0 22 32Q0 20 -12 50Q-28 32 -50 44Z", VIOLET),
        stroke("M-20 -32Q20 -28 46 0M-20 -32Q8 -6 21 29M-20 -32Q-8 6 -12 46", width=4),
        path("M-30 -30Q-42 -42 -38 -56Q-28 -44 -14 -40Z", BONE, 4.5),
        tube("M-49 40Q-26 18 -40 -4L-20 -34Q14 -50 48 -44", PURPLE, 5),
    ]


def shell():
    return [
        solid(whole("M0 24L26 28L22 48L0 48"), PINK),
        solid(whole("M0 -46Q16 -48 20 -36Q40 -42 42 -20Q60 -12 52 10Q30 34 0 42"), PINK),
        stroke(twin("M20 -35L7 20M42 -20L16 22"), shade(PINK, 0.5), 3.5),
        ball(0, 28, 15, 15, WHITE),
    ]


def helmet():
    return [
        pair("M28 4Q66 -4 50 -50Q44 -22 24 -20Z", BONE),
        solid(whole("M0 -36Q40 -34 38 16L34 42L14 50L0 40"), STEEL),
        path(whole("M0 12L27 4L24 20L9 24L9 44L0 40"), INK, 0),
        rect(-6, -40, 12, 62, 5, AMBER, 4),
    ]


def amulet():
    return [
        tube("M-12 -12C-56 -64 56 -64 12 -12", BARK, 3),
        solid(whole("M0 -22Q30 -16 52 14Q30 46 0 54"), AMBER),
        path(whole("M0 -6Q22 -6 34 14Q22 36 0 36"), WHITE, 4),
        circle(0, 15, 16, GREEN, 4),
        ellipse(0, 15, 4, 11, INK, 0),
        circle(-6, 8, 4, WHITE, 0),
    ]


def egg():
    return [
        solid(whole("M0 -54C26 -54 42 -8 42 14Q40 52 0 52"), TEAL),
        *(circle(x, y, r, ICE, 0) for x, y, r in ((10, -28, 6), (-18, 8, 9), (18, 4, 7), (0, 26, 5))),
        solid(whole("M0 42L12 32L22 40L46 24Q44 56 0 56"), WOOD),
    ]


def key():
    parts = (
        solid("M-6 -20L7 -20L7 28L28 28L28 39L19 39L19 46L28 46L28 58L-6 58Z", STEEL),
        solid(burst(0, -32, 34, 27, 8), STEEL),
        skull(0, -32, 0.95),
    )
    return [group(*parts, x=-1, y=-2, turn=45)]


def lantern():
    return [
        tube("M-10 -36C-20 -58 20 -58 10 -36", IRON, 3),
        solid(whole("M0 -22L32 -22L25 40L0 40"), NIGHT),
        flame(0, 35, 0.88, TEAL, line=0),
        solid(whole("M0 -42Q22 -40 42 -18L0 -18"), AMBER),
        solid(whole("M0 38L28 38L35 54L0 54"), AMBER),
    ]


def grimoire():
    parts = (
        rect(-36, 20, 72, 30, 9, CREAM, FINE),
        path("M8 38L24 38L24 56L16 50L8 56Z", RED, 3.5),
        solid("M-38 -38Q-38 -48 -28 -48L38 -48L38 34L-28 34Q-38 34 -38 42Z", PURPLE),
        stroke("M-25 -47L-25 33", width=4),
        path("M20 -48L38 -48L38 -30ZM20 34L38 34L38 16Z", GOLD, 4),
        path(burst(6, -7, 24, 14, 8), GOLD, 4),
        bead(6, -7, 8, GEM, 3),
    )
    return [group(*parts, y=-2, turn=-8)]


def ring():
    return [
        circle(0, 19, 28, "none", 22),
        circle(0, 19, 28, "none", 11, ink=GOLD),
        stroke("M29 24Q24 46 0 49", AMBER, 5),
        solid(whole("M0 -24L26 -26L16 -2L0 -2"), GOLD),
        gem(0, -33, 27, CRIMSON, FINE),
        sparkle(43, -38, 12),
    ]


def hourglass():
    return [
        solid(whole("M0 -42L26 -42Q28 -12 6 0Q28 12 26 42L0 42"), ICE),
        path(whole("M0 -24L19 -24Q15 -10 2 -3L2 20Q16 24 22 40L0 40"), PURPLE, 0),
        tube(twin("M36 -42Q44 0 36 42"), AMBER, 3),
        rect(-44, -54, 88, 14, 7, GOLD, FINE),
        rect(-44, 40, 88, 14, 7, GOLD, FINE),
        bead(0, -47, 8, GEM),
        bead(0, 47, 8, GEM),
    ]


def orb():
    return [
        glow(0, -8, 56, VIOLET),
        ball(0, -12, 39, 39, VIOLET),
        stroke("M-20 -4C-10 20 26 6 18 -16C12 -30 -8 -22 -2 -10", WHITE, 4),
        solid(whole("M0 20L12 28L38 8Q38 34 16 40L32 55L0 55"), GOLD),
        bead(0, 40, 7, RED, 3),
        sparkle(44, -44, 12),
    ]


def chalice():
    return [
        glow(0, 0, 62, YELLOW),
        tube(twin("M30 -32C62 -40 52 2 22 2"), GOLD, 4),
        solid(whole("M0 -42L36 -42Q38 8 8 18L8 34Q28 38 30 54L0 54"), GOLD),
        ellipse(0, -42, 36, 10, GEM, FINE),
        gem(0, -11, 15, CRIMSON),
        rect(-15, 20, 30, 10, 5, AMBER, 4),
        sparkle(44, 30, 11),
    ]


def sceptre():
    parts = (
        tube("M0 -10L0 58", GOLD, 7),
        bead(0, 60, 9, CRIMSON, 5),
        pair("M6 -4Q44 -4 44 -40Q30 -26 10 -30Z", WHITE),
        solid(whole("M0 -66L21 -38L0 -6"), GREEN),
        path(whole("M0 -14L18 -22L10 6L0 6"), GOLD, 5),
    )
    return [glow(4, -4, 58, GREEN), group(*parts, y=2, turn=38), sparkle(38, 42, 12), sparkle(-42, -34, 9)]


def ember_heart():
    return [
        glow(0, 0, 62, ORANGE),
        flame(0, -6, 0.86),
        solid(whole("M0 -14C24 -46 78 -10 36 30L0 56"), GOLD),
        solid(whole("M0 0C20 -30 58 -6 28 21L0 42"), CRIMSON),
        sparkle(-44, -42, 11),
        sparkle(44, 44, 10),
    ]


def royal_crown():
    return [
        glow(0, 0, 62, YELLOW),
        solid(whole("M0 -30C44 -50 56 -6 34 24L0 24"), CRIMSON),
        solid(whole("M0 -38L20 2L50 -16L40 36L0 36"), GOLD),
        *(bead(x, y, 7, WHITE) for x, y in ((-50, -19), (0, -44), (50, -19))),
        solid(whole("M0 32L42 28Q52 38 42 48L0 52"), WHITE),
        stroke("M-26 38L-26 42M0 40L0 44M26 38L26 42", width=4),
        gem(0, 11, 14, GEM),
        bead(-29, 16, 5, GREEN, 3),
        bead(29, 16, 5, GREEN, 3),
    ]


def star_diamond():
    return [
        glow(0, 0, 63, GEM),
        solid(burst(0, 0, 58, 38, 8), GOLD),
        pair("M20 22Q58 18 58 -34Q44 -14 22 -14Z", WHITE),
        gem(0, 3, 36, GEM, FINE),
        stroke("M-30 -6L30 -6M-12 -6L0 30L12 -6", WHITE, 2.5),
        sparkle(-20, -22, 14, WHITE),
        sparkle(47, 47, 11),
        sparkle(-48, 46, 8),
    ]


TROPHIES = (
    fang, horn, claw, feather, wing, shell, helmet, amulet, egg, key,
    lantern, grimoire, ring, hourglass, orb, chalice, sceptre, ember_heart, royal_crown, star_diamond,
)
