"""Doors to the places where the hero fights and grows."""

from draw import CREAM, GEM, GOLD, GREEN, INK, RED, VIOLET, WHITE, circle, ellipse, path, rect, shade, star, stroke

from .kit import BLUE, DETAIL, EDGE, ORANGE, PAPER, PINK, PURPLE, STEEL, STONE, TEAL, WOOD, YELLOW
from .kit import disc, glint, glyph, pair, put, shadow, slab, solid, twinkle
from .props import CROWN, OGRE, XP, burst, flame, question, sword


def _map():
    edge = "M-41 -28L-14 -36 14 -28 41 -36 41 29 14 37 -14 29 -41 37Z"
    return (
        path(edge, PAPER, 0)
        + path("M-14 -36L14 -28 14 37 -14 29Z", "#F0C98C", 0)
        + path("M-41 -28L-14 -36Q-8 -12 -24 -9Q-32 2 -41 0Z", GREEN, 0)
        + path("M41 8Q20 10 14 37L41 29Z", GEM, 0)
        + stroke("M-30 21L-25 17M-16 14L-10 14M-1 14L4 11M9 4L11 0", "#8A4B32", 4.5)
        + path(edge, "none", EDGE)
        + glyph("M15 -20L30 -6M30 -20L15 -6", RED, 6, 2.5)
    )


def _anvil():
    body = "M-42 -10L41 -14 41 3Q18 5 18 17Q18 25 31 28L31 40 -25 40 -25 28Q-10 25 -10 17Q-10 11 -18 10Q-36 6 -42 -10Z"
    hammer = glyph("M0 0L38 0", WOOD, 7, 4) + slab(-10, -15, 21, 30, 4, GOLD)
    spark = twinkle(-26, -28, 16, YELLOW)
    return solid(body, "#B9CBF2") + glint("M-27 -4L16 -6") + put(hammer, 2, -27, 0.9, -8) + spark


def _shield():
    edge = "M0 -42Q18 -31 37 -31C39 6 28 30 0 43C-28 30 -39 6 -37 -31Q-18 -31 0 -42Z"
    return solid(edge, STEEL) + put(solid(edge, BLUE, 4), scale=0.74) + put(sword(), 0, -1, 0.52)


def _urn():
    return (
        pair(glyph("M-17 -22C-44 -32 -42 0 -25 4", GOLD, 5, 4))
        + solid("M-13 -31L13 -31Q11 -19 20 -13C40 2 28 26 13 33L-13 33C-28 26 -40 2 -20 -13Q-11 -19 -13 -31Z", TEAL)
        + stroke("M-26 7L26 7", GOLD, 8)
        + path("M0 -6L11 7 0 20 -11 7Z", RED, DETAIL)
        + slab(-20, -41, 40, 12, 5, GOLD)
        + slab(-19, 31, 38, 11, 4, GOLD)
        + glint("M-21 -3Q-17 -9 -11 -11", 3)
    )


def _rebirth():
    ring = glyph("M32 7A33 33 0 1 1 17 -27", VIOLET, 12, 4.5)
    return ring + solid("M29 -41L39 -9 6 -15Z", VIOLET) + put(flame(ORANGE, YELLOW), -1, 1, 0.5)


def _paw():
    toes = pair(put(ellipse(0, 0, 10, 13, PINK, EDGE), -32, -3, turn=-22))
    toes += pair(put(ellipse(0, 0, 11, 15, PINK, EDGE), -13, -25, turn=-8))
    pad = solid("M0 -3C14 -3 16 10 25 17C37 30 22 43 10 39Q0 36 -10 39C-22 43 -37 30 -25 17C-16 10 -14 -3 0 -3Z", PINK)
    return toes + pad + glint("M-13 15Q-9 6 -3 5M-17 -27L-16 -32M10 -27L12 -32", DETAIL)


def _jacket():
    edge = "M-13 -35L13 -35 28 -29 43 -5 29 5 23 -3 25 38 -25 38 -23 -3 -29 5 -43 -5 -28 -29Z"
    return (
        solid(edge, BLUE)
        + path("M-14 -35L14 -35 0 4Z", CREAM, DETAIL)
        + stroke("M0 4L0 37", INK, 3)
        + pair(path("M0 -23L-16 -31 -16 -14Z", RED, DETAIL))
        + circle(0, -23, 4.5, RED, 3)
        + circle(9, 12, 4, GOLD, 2)
        + circle(9, 26, 4, GOLD, 2)
    )


def _boss_race():
    checks = "".join(
        rect(-34 + 15 * column, -39 + 13 * row, 15, 13, 0, "#5A5391", 0)
        for row in range(3)
        for column in range(row % 2, 4, 2)
    )
    flag = rect(-34, -39, 60, 39, 2, WHITE, 0) + checks + rect(-34, -39, 60, 39, 2, "none", EDGE)
    return flag + glyph("M-36 -38L-36 38", GOLD, 6, 4) + put(OGRE, 14, 15, 0.7)


def _final_boss():
    wings = pair(solid("M-16 10L-36 -32Q-46 -8 -42 22L-34 15 -28 30Z", PURPLE))
    return wings + put(OGRE, 0, 9, 0.84) + put(CROWN, 0, -25, 0.5)


def _medal():
    ribbons = pair(solid("M-19 8L-29 37 -16 34 -8 43 2 14Z", RED))
    wings = pair(solid("M-16 -20Q-32 -22 -42 -36Q-46 -20 -37 -14L-42 -12Q-40 -2 -31 0L-34 4Q-28 12 -16 8Z", CREAM))
    return ribbons + wings + disc(0, -7, 27, GOLD) + star(0, -6, 18, 9, WHITE, line=3)


def _dungeon(colour, emblem):
    return (
        solid("M-41 40L-41 0C-41 -55 41 -55 41 0L41 40Z", STONE)
        + pair(stroke("M-40 20L-29 20M-40 -2L-29 -2M-32 -26L-22 -17", INK, 3))
        + solid("M-28 40L-28 2C-28 -37 28 -37 28 2L28 40Z", colour, 4)
        + path("M-9 -42L9 -42 6 -25 -6 -25Z", GOLD, 4)
        + put(emblem, 0, 10, 0.86)
    )


def _stall():
    stripes = "".join(
        path(f"M{x * 0.8:g} -39L{(x + 21) * 0.8:g} -39 {x + 21} -18C{x + 21} -4 {x} -4 {x} -18Z", colour, 4)
        for x, colour in zip(range(-42, 42, 21), (TEAL, CREAM) * 2)
    )
    booth = slab(-34, -20, 68, 52, 2, PURPLE) + slab(-40, 28, 80, 13, 4, WOOD)
    return booth + stripes + put(question(), 0, 11, 0.7)


def _field():
    leaves = "M-26 4C-46 2 -42 -22 -29 -23C-30 -46 6 -48 8 -25C24 -22 24 3 6 4Z"
    return (
        disc(28, -27, 13, YELLOW, 4)
        + solid("M-42 40Q-42 18 -12 20Q20 2 42 22L42 40Z", "#B6E85C")
        + path("M-16 0L-5 0 -3 28 -19 28Z", WOOD, 4)
        + solid(leaves, "#4FD07A")
        + glint("M-22 -24Q-20 -32 -12 -33")
        + circle(-24, -9, 4, RED, 2)
        + circle(0, -14, 4, RED, 2)
        + stroke("M16 30L14 24M21 30L24 23", shade(GREEN, 0.5), 3)
    )


def _hatchling():
    return (
        stroke("M0 -32Q-2 -40 -8 -41M1 -32Q4 -40 9 -40", INK, 4)
        + disc(0, -6, 29, YELLOW)
        + pair(ellipse(-12, -11, 4, 5.5, INK, 0) + circle(-13, -13, 1.6, WHITE, 0) + ellipse(-19, -2, 5, 3, PINK, 0))
        + path("M-7 -5L0 -9 7 -5 0 2Z", shadow(ORANGE), 2.5)
        + solid("M-37 2L-24 15 -12 7 0 17 12 7 24 15 37 2C41 55 -41 55 -37 2Z", CREAM)
        + circle(-17, 27, 4.5, TEAL, 0)
        + circle(12, 29, 5.5, TEAL, 0)
    )


ICONS = {
    "hunt": put(sword(hilt=RED), turn=-45) + put(sword(), turn=45),
    "map": _map(),
    "upgrade": _anvil(),
    "equipment": _shield(),
    "relic": _urn(),
    "rebirth": _rebirth(),
    "pet": _paw(),
    "costume": _jacket(),
    "boss_race": _boss_race(),
    "final_boss": _final_boss(),
    "master": _medal(),
    "hidden_dungeon": _dungeon(PURPLE, question()),
    "hidden_shop": _stall(),
    "experience_dungeon": _dungeon(GREEN, XP),
    "field": _field(),
    "one_kill": burst(RED) + glyph("M-10 -10L2 -19 2 18", YELLOW, 11, 4),
    "raising": _hatchling(),
}
