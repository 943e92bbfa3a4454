"""Ten hats and their ornaments. Every ornament pins to the same spot, so any one suits any hat."""

from draw import CREAM, GEM, GOLD, INK, RED, WHITE, ball, circle, ellipse, group, light, path, shade, star, stroke, tube
from weapons.cel import fit, heart, jewel, mirrored, puff, solid, sparkle

BAND = "M-60 -14Q0 -28 60 -14Q68 -4 62 6Q0 -8 -62 6Q-68 -4 -60 -14Z"
BRIM = "M-88 2C-84 -30 84 -30 88 -2C84 14 40 6 0 6C-40 6 -82 18 -88 2Z"
LEAF = "#56C46A"


def _band(colour, *markings):
    return solid(BAND, colour, *markings, depth=8, line=6, gloss=0)


def _chef(colour):
    pleats = stroke("M-24 -24L-27 -44M0 -26L0 -48M24 -24L27 -44", shade(colour), 4)
    top = "M-50 -12L-50 -44C-86 -54 -70 -98 -34 -88C-24 -116 24 -116 34 -88C70 -98 86 -54 50 -44L50 -12Z"
    return solid(top, colour, pleats) + _band(colour)


def _stocking(colour):
    cone = "M56 -10C52 -60 24 -96 -16 -94C-52 -92 -74 -66 -80 -42Q-62 -50 -48 -58Q-58 -34 -56 -10Z"
    return solid(cone, colour) + solid(puff(-80, -38, 17, 17), WHITE, line=6, depth=8) + _band(WHITE)


def _beret(colour):
    dots = [circle(x, y, 6, CREAM, 0) for x, y in ((-52, -30), (-22, -48), (14, -50), (-8, -30), (40, -36))]
    top = "M-56 -4C-104 -14 -76 -68 -4 -68C58 -68 86 -32 56 -8Z"
    return tube("M-6 -66Q-8 -78 2 -81", colour, 6, 6) + solid(top, colour, *dots) + _band(shade(colour, 0.15))


def _wizard(colour):
    cone = "M-52 -12Q-36 -52 -26 -82Q-44 -84 -60 -72Q-46 -116 -6 -112C24 -106 36 -56 52 -12Q0 0 -52 -12Z"
    stars = sparkle(-6, -76, 11, GOLD) + sparkle(-18, -48, 7, CREAM) + sparkle(16, -52, 6, CREAM)
    return solid(BRIM, shade(colour, 0.12)) + solid(cone, colour, stars, stroke("M-44 -20Q0 -10 44 -20", GOLD, 12))


def _captain(colour):
    top = "M-54 -10L-74 -48C-50 -78 50 -84 78 -54L54 -10Z"
    anchor = stroke("M-8 -58V-34M-16 -52H0M-22 -42Q-8 -26 6 -42", GOLD, 5)
    peak = "M-20 -4Q30 -22 62 -8Q84 0 88 12Q40 20 -20 -4Z"
    return solid(top, colour, anchor) + solid(peak, shade(colour, 0.6), line=6) + _band(WHITE)


def _beanie(colour):
    knit = stroke("M-44 -40L-30 -48L-15 -40L0 -50L15 -40L30 -48L44 -40", WHITE, 6)
    ribs = stroke("".join(f"M{x} {abs(x) // 9 - 17}v11" for x in range(-48, 49, 16)), shade(colour), 3.5)
    return (
        solid(puff(0, -86, 21, 20), WHITE, line=6, depth=8)
        + solid("M-58 -10C-62 -96 62 -96 58 -10Z", colour, knit)
        + _band(light(colour), ribs)
    )


def _toad(colour):
    eye = ball(0, 0, 20, 20, colour, 6) + circle(2, -1, 11, WHITE, 0) + circle(4, -1, 6, INK, 0)
    eyes = group(eye, x=-28, y=-62) + group(eye, x=28, y=-62)
    dome = "M-60 -12C-66 -84 66 -84 60 -12Q0 -22 -60 -12Z"
    brim = "M-58 -20L-78 6Q-40 14 0 4Q40 12 78 4L58 -20Z"
    smile = stroke("M-16 -38Q0 -26 18 -38", INK, 4.5) + ellipse(-38, -32, 8, 5, "#FF9FAE", 0)
    return solid(brim, shade(colour, 0.12)) + solid(dome, colour, smile) + eyes


def _crown(colour):
    points = mirrored("M0 -10L54 -10L68 -68L34 -44L0 -84")
    tips = [ball(x, y, 9, 9, colour, 5) for x, y in ((-68, -70), (0, -87), (68, -70))]
    studs = [circle(x, y, 4.5, GEM, 0) for x, y in ((-42, -7), (-14, -10), (14, -10), (42, -7))]
    return (
        solid("M-50 -20C-56 -88 56 -88 50 -20Z", "#E0485A")
        + solid(points, colour)
        + "".join(tips)
        + jewel(-2, -42, 10, RED)
        + _band(light(colour), *studs)
    )


def _pumpkin(colour):
    ribs = stroke("M-14 -68Q-46 -50 -36 -14M14 -68Q46 -50 36 -14M0 -66V-16", shade(colour), 4)
    shell = "M0 -68C-60 -92 -90 -30 -64 6L-44 -6L-28 4L-10 -8L8 2L26 -8L44 2L64 4C90 -30 60 -92 0 -68Z"
    return tube("M0 -66Q-2 -86 12 -92", LEAF, 10, 6) + solid(shell, colour, ribs)


def _topper(colour):
    crown = "M-46 -12L-56 -90Q0 -110 56 -90L46 -12Q0 0 -46 -12Z"
    ribbon = path("M-49 -36Q0 -26 49 -36L46 -12Q0 0 -46 -12Z", "#E0485A", 4)
    lid = stroke("M-52 -88Q0 -74 52 -88M-38 -72L-35 -46", light(colour, 0.3), 4)
    return solid(fit(BRIM, 0.9), colour) + solid(crown, colour, ribbon, lid, gloss=0)


def _feather(colour):
    vane = "M0 0C-14 -30 4 -66 42 -78Q46 -62 38 -50L28 -46L35 -40Q26 -10 0 0Z"
    return solid(vane, colour, line=5, depth=8) + stroke("M0 0Q10 -36 28 -58", INK, 3) + ball(0, 0, 9, 9, GOLD, 5)


def _holly(colour):
    leaves = "M0 0Q-4 -14 4 -20Q4 -32 16 -38Q24 -28 20 -18Q14 -6 0 0Q14 -12 24 -6Q34 -8 42 2Q32 12 22 10Q8 12 0 0Z"
    berries = [ball(x, y, 8, 8, colour, 4) for x, y in ((-5, -6), (8, -2), (-2, 7))]
    return solid(leaves, LEAF, line=5, depth=7, gloss=0) + "".join(berries)


def _bow(colour):
    loops = mirrored("M0 -3C14 -26 34 -24 32 -2C34 14 22 16 10 7L20 28L6 26L0 6")
    return group(solid(loops, light(colour, 0.2), line=5, depth=7), ball(0, 0, 8, 8, CREAM, 5), x=4, y=-4, turn=22)


def _moon(colour):
    moon = "M8 -38C-30 -34 -26 18 12 14Q26 12 32 -2C6 6 -4 -20 8 -38Z"
    return solid(moon, GOLD, line=5, depth=7) + star(26, -24, 14, 7, light(colour), line=4)


def _rosette(colour):
    tails = path("M-8 4L-10 34L0 27L6 34L6 8L18 30L22 21L31 22L12 0Z", WHITE, 4)
    return tails + solid(puff(2, -6, 21, 21, 10), colour, line=5, depth=6, gloss=0) + star(2, -6, 12, 6, GOLD, line=3)


def _snowflake(colour):
    return star(4, -8, 28, 14, light(colour), 6, 5) + stroke("M4 -23V7M-9 -15L17 -1M-9 -1L17 -15", WHITE, 4)


def _clover(colour):
    leaves = [group(heart(0, -13, 13, light(colour, 0.25)), turn=turn) for turn in (20, 110, 200, 290)]
    return group(*leaves, circle(0, 0, 4, GOLD, 3), x=6, y=-8)


def _wing(colour):
    wing = "M0 2C-6 -26 20 -44 50 -50Q52 -34 38 -28Q48 -26 46 -20Q40 -10 28 -11Q34 -6 30 0Q18 8 0 2Z"
    return solid(wing, CREAM, line=5, depth=7) + jewel(2, -2, 12, colour, 5)


def _flower(colour):
    petals = [group(ellipse(0, -15, 9, 12, light(colour, 0.45), 4), turn=turn) for turn in range(0, 360, 60)]
    return group(*petals, ball(0, 0, 9, 9, "#A8582E", 4), x=6, y=-8)


def _bat(colour):
    wings = mirrored("M0 -6Q16 -8 22 -22Q38 -12 38 8Q28 2 24 10Q14 4 0 12")
    head = mirrored("M0 -10L5 -10L11 -19L13 -2Q13 13 0 13")
    eyes = circle(-5, 0, 3.2, GOLD, 0) + circle(5, 0, 3.2, GOLD, 0)
    return group(path(wings, light(colour, 0.2), 5), path(head, colour, 4), eyes, x=10, y=-12, turn=18)


HATS = (_chef, _stocking, _beret, _wizard, _captain, _beanie, _toad, _crown, _pumpkin, _topper)
ORNAMENTS = (_feather, _holly, _bow, _moon, _rosette, _snowflake, _clover, _wing, _flower, _bat)


def on_head(*parts):
    """Parts drawn about the middle of a hat's lower rim, put on the hero."""
    return group(*parts, x=160, y=131, turn=-3, scale=0.9)


def hat(index, colour):
    return on_head(HATS[index](colour))


def ornament(index, colour):
    return on_head(group(ORNAMENTS[index](colour), x=60, y=-14))
