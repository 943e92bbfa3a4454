"""Things that grow on monsters, each with its root at the origin."""

from draw import CREAM, GOLD, WHITE, circle, light, path, shade, stroke

from .paint import FINE, FIRE, LEAF, at, both, crease, dots, limb, solid


def horns(colour, gap):
    return both(at(solid("M-6-8Q16-14 12-44C40-24 32 6 2 10Z", colour, FINE), gap, 0))


def ram_horns(colour, gap):
    curl = solid("M-10-4C-4-40 48-34 46 4C44 30 12 32 10 14Q26 18 26 2C24-10 10-8 6 6Z", colour, FINE)
    return both(at(curl + crease("M12-25L14-14M36-16L28-9M43 10L33 7", 3), gap, 0))


def antlers(colour, gap):
    return both(at(limb("M0 0Q22-14 22-46M12-12Q30-12 40-28M20-28L6-40", colour, 6), gap, 0))


def shard(colour):
    facet = path("M0-54L14-38 9 2H1Z", shade(colour), 0) + stroke("M-7-35L-5-16", WHITE, 3, 0.8)
    outline = "M-9 2L-14-38 0-54 14-38 9 2Z"
    return path(outline, colour, 0) + facet + path(outline, "none", FINE)


def crystals(colour):
    sides = path("M-6 2L-30-14-34-34-15-28 0-6Z", light(colour), FINE)
    return sides + path("M6 2L32-12 38-36 16-30 0-6Z", shade(colour, 0.15), FINE) + shard(colour)


def flame(colour=FIRE, core=GOLD):
    return path(
        "M0 4C-30 4-32-22-21-38Q-18-28-12-27C-14-44-4-54 8-62C4-46 14-42 16-32Q22-35 23-43C36-22 30 4 0 4Z",
        colour,
        FINE,
    ) + path("M0 0C-18 0-16-14-9-19Q-5-14-2-34C6-22 16-18 14-9Q12 0 0 0Z", core, 0)


def bolt(colour=GOLD):
    return path("M-2 0L2-20-12-18 0-50H18L8-32 22-34Z", colour, 4.5)


def leaf(colour=LEAF):
    return path("M0 0C-20-12-14-34 2-44C16-30 18-10 0 0Z", colour, FINE) + stroke("M0-7V-27", shade(colour, 0.4), 3)


def sprout(colour=LEAF):
    return limb("M0 2Q3-8 0-16", colour, 3) + at(leaf(colour), 0, -15, 0.75, -62) + at(leaf(colour), 0, -15, 0.95, 52)


def flower(colour):
    petals = dots(colour, (0, -14, 10), (13, -4, 10), (8, 11, 10), (-8, 11, 10), (-13, -4, 10), line=4)
    return petals + circle(0, 0, 8, GOLD, 3.5)


def toadstool(colour):
    cap = path("M-22-16C-22-46 22-46 22-16Q0-10-22-16Z", colour, FINE)
    return path("M-7 2L-5-16H5L7 2Z", CREAM, 4) + cap + dots(CREAM, (-8, -27, 4), (9, -23, 3))


def coral(colour):
    return limb("M0 0V-40M0-10Q-20-12-20-32M0-18Q18-18 18-36", colour, 7)


def bat_wing(colour):
    """Spreads to the right."""
    skin = solid("M0-8Q10-46 38-58Q76-44 80 6Q64-8 54 16Q38 0 26 26Q14 12 0 20Z", colour, 6)
    return skin + crease("M38-56Q52-24 54 14M38-56Q28-20 26 24", 3.5) + path("M32-56L38-70 45-55Z", CREAM, 4)


def feather_wing(colour):
    """Spreads to the right."""
    outline = "M0-4Q14-44 72-60Q80-38 62-27Q74-22 68-12Q62-2 48-2Q54 14 30 16Q22 30 0 20Z"
    return solid(outline, colour, 6) + crease("M62-27L38-18M48-2L28-2M30 16L18 11", 3.5)


def wings(wing, gap, y, scale=1, turn=0):
    return both(at(wing, gap, y, scale, turn))
