"""The six properties that earn gold, from a piggy bank to a castle."""

from draw import CREAM, GEM, GOLD, INK, RED, WHITE, circle, ellipse, group, path, rect, shade, stroke

from .props import AMBER, BARK, BLUE, BONE, CRIMSON, IRON, LEAF, PINK, STONE, WOOD, YELLOW, coin, glow, sparkle
from .props import fine_ball as ball, fine_pair as pair, fine_solid as solid, fine_tube as tube
from .shapes import puff, twin, whole


def piggy_bank():
    return [
        tube("M-42 10Q-58 6 -51 -6", PINK, 3),
        tube("M-22 36L-22 46M18 36L18 46", shade(PINK), 11),
        ball(-2, 11, 44, 35, PINK),
        coin(-10, -38, 16, 5),
        stroke("M-22 -13Q-10 -17 2 -15", width=5),
        path("M12 -16Q16 -34 30 -32Q36 -20 32 -8", PINK, 5),
        ellipse(44, 14, 11, 14, "#FF7FAE", 5),
        stroke("M41 12L41 16M48 12L48 16", width=3.5),
        ellipse(23, 4, 5, 7, INK, 0),
        circle(22, 1, 2, WHITE, 0),
        ellipse(16, 20, 7, 5, RED, 0, 0.6),
    ]


def stall():
    stripes = [
        path(f"M{x * 0.75} -48L{(x + 22) * 0.75} -48L{x + 22} -18Q{x + 11} -2 {x} -18Z", (RED, CREAM)[i % 2], 4.5)
        for i, x in enumerate(range(-55, 55, 22))
    ]
    return [
        tube(twin("M40 -20L40 24"), WOOD, 4),
        *(circle(x, 12, 9, colour, 4) for x, colour in ((-22, RED), (-7, LEAF), (8, AMBER), (22, YELLOW))),
        solid(whole("M0 22L44 22L44 54L0 54"), WOOD),
        rect(-51, 17, 102, 10, 4, BONE, 5),
        coin(0, 40, 12),
        *stripes,
    ]


def farm():
    sail = path("M0 0L0 -40L14 -40L14 -12L0 -12", CREAM, 4.5)
    return [
        solid("M8 -12L36 -12L46 44L0 44Z", STONE),
        path("M4 -12Q22 -46 40 -12Z", BLUE, 5),
        *(group(sail, x=20, y=-18, turn=turn) for turn in range(35, 360, 90)),
        circle(20, -18, 5, GOLD, 4),
        solid("M-50 44L-50 10L-24 -10L2 10L2 44Z", CRIMSON),
        tube("M-53 12L-24 -12L5 12", BONE, 3),
        path("M-35 44L-35 19L-13 19L-13 44ZM-35 19L-13 44M-13 19L-35 44", BONE, 3.5),
        solid("M14 46Q14 22 33 22Q52 22 52 46Z", GOLD),
        solid(whole("M0 42L52 44Q62 56 48 56L0 56"), LEAF),
    ]


def mine():
    return [
        solid("M-57 50L-46 -4L-30 -16L-14 -52L12 -42L22 -24L40 -22L57 50Z", STONE),
        path("M-14 -36L-4 -38L0 -28L-12 -25ZM34 -10L43 -6L41 4L32 0Z", GOLD, 3),
        rect(-32, -4, 52, 54, 0, INK, 0),
        tube("M-32 48L-32 -6M20 48L20 -6", WOOD, 5),
        tube("M-38 -7L26 -7", WOOD, 6),
        solid(puff(14, 22, 23, 12, 7), GOLD),
        solid("M-18 24L46 24L39 48L-11 48Z", IRON),
        circle(0, 50, 7, BONE, 4.5),
        circle(29, 50, 7, BONE, 4.5),
        sparkle(42, -42, 12),
    ]


def ship():
    return [
        tube("M4 -52L4 24", BARK, 2),
        path("M4 -58L-22 -52L4 -44Z", RED, 4),
        path("M-26 -30Q-32 -10 -52 2L-24 2Z", BONE, 4.5),
        solid("M-22 -40L30 -40Q48 -16 32 10L-22 10Q-10 -16 -22 -40Z", WHITE),
        coin(11, -16, 13),
        solid("M-55 10L-28 10L-24 20L32 20L57 10Q48 44 28 50L-34 50Q-52 36 -55 10Z", WOOD),
        *(circle(x, 31, 4.5, GOLD, 3) for x in (-20, 2, 24)),
        solid("M-56 44Q-42 34 -28 45Q-14 34 0 45Q14 34 28 45Q42 34 56 44Q56 57 42 57L-42 57Q-56 57 -56 44Z", GEM),
    ]


def castle():
    return [
        glow(0, 0, 63, YELLOW),
        path("M0 -42L0 -59L20 -54L0 -49", RED, 3.5),
        solid(whole("M0 -20L18 -20L18 30L0 30"), CREAM),
        solid(whole("M0 -46L25 -16L0 -16"), GOLD),
        solid(whole("M0 10L7 10L7 17L16 17L16 10L32 10L32 55L0 55"), CREAM),
        pair("M28 0L51 0L51 55L28 55Z", CREAM),
        pair("M40 -32L57 2L23 2Z", BLUE),
        stroke(twin("M40 16L40 24") + "M0 -6L0 -1", width=7),
        path(whole("M0 27Q13 27 13 42L13 55L0 55"), AMBER, 4.5),
        sparkle(-42, -48, 9),
    ]


PROPERTIES = (piggy_bank, stall, farm, mine, ship, castle)
