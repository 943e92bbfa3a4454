"""The final boss's grand chest and the small wooden chest of the field."""

from draw import GEM, GOLD, GREEN, INK, RED, circle, ground_shadow, group, path, rect, shade, stroke
from items.props import BARK, BONE, CRIMSON, PURPLE, STEEL, WOOD, YELLOW
from items.props import bead, coin, crown, fine_solid, gem, glow, sparkle
from items.shapes import pair, puff, solid, twin, whole


def _keyhole(y):
    return circle(0, y, 5, INK, 0) + stroke(f"M0 {y}L0 {y + 10}", width=5)


def _shut_lid():
    return (
        pair("M62 -146Q108 -150 104 -196Q130 -142 88 -112Z", BONE)
        + solid(whole("M0 -160L56 -160Q100 -156 98 -88L0 -88"), CRIMSON)
        + pair("M46 -163L68 -161Q80 -130 78 -90L56 -90Q58 -130 46 -163Z", GOLD, 5)
        + crown(0, -154, 0.95, jewel=GEM, line=6)
        + gem(0, -128, 16, GEM, 5)
    )


def _raised_lid():
    loot = (coin(x, y, 13) for x, y in ((-68, -108), (-8, -114), (66, -110), (-36, -166), (54, -172)))
    return (
        pair("M66 -190Q104 -192 104 -226Q124 -184 88 -160Z", BONE)
        + solid(whole("M0 -210L62 -210Q100 -206 96 -160L86 -92L0 -92"), GOLD)
        + path(whole("M0 -195L58 -195Q82 -192 80 -160L72 -92L0 -92"), shade(CRIMSON, 0.5), 5)
        + glow(0, -128, 104, YELLOW)
        + solid(puff(0, -102, 80, 34, 14, 1.2), GOLD, 6)
        + crown(22, -122, 0.78, 14)
        + "".join(loot)
        + gem(-40, -124, 19, GEM, 5)
        + gem(38, -106, 14, GREEN)
        + sparkle(4, -182, 14)
    )


def grand_chest(is_open):
    chest = group(
        _raised_lid() if is_open else _shut_lid(),
        solid(whole("M0 -90L94 -90L86 -10L0 -10"), CRIMSON),
        stroke("M-86 -52L86 -52", shade(CRIMSON, 0.5), 4),
        pair("M56 -84L78 -84L74 -14L54 -14Z", GOLD, 5),
        solid(whole("M0 -24L90 -24L102 0L66 0L58 -8L0 -8"), GOLD, 6),
        solid(whole("M0 -98L102 -98L102 -78L0 -78"), GOLD, 6),
        solid(whole("M0 -102L26 -96Q34 -54 0 -36"), GOLD, 6),
        _keyhole(-76),
        *(bead(x, -52, 8, PURPLE) for x in (-65, 65)),
        *(bead(x, -88, 6, RED, 3) for x in (-66, 66)),
        sparkle(-113, -62, 11),
        sparkle(113, -40, 9),
        x=128, y=238,
    )
    return ground_shadow(128, 237, 110), chest


def field_chest():
    chest = group(
        fine_solid(whole("M0 -48L48 -48L44 0L0 0"), WOOD),
        fine_solid(whole("M0 -88L28 -88Q52 -86 50 -48L0 -48"), WOOD),
        stroke("M-44 -68L44 -68M-43 -22L43 -22", BARK, 3),
        path(twin("M22 -89L34 -88Q40 -60 35 0L23 0Q28 -60 22 -89Z"), STEEL, 4),
        rect(-53, -53, 106, 11, 4, STEEL, 4.5),
        rect(-13, -58, 26, 31, 7, GOLD, 4.5),
        _keyhole(-47),
        x=64, y=114,
    )
    return ground_shadow(64, 115, 58), chest
