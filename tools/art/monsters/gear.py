"""Weapons, upright with the grip at the origin, and things to wear."""

from draw import CREAM, GEM, GOLD, WHITE, circle, path, rect, star, stroke

from .paint import BONE, CRIMSON, FINE, IRON, STEEL, WOOD, crease, dots, gloss, solid

HILT = rect(-4, -12, 8, 30, 4, WOOD, 4)


def _pole(top, colour=WOOD):
    return rect(-4.5, top, 9, 30 - top, 4, colour, 4.5)


def sword(blade=STEEL):
    edge = solid("M-9-14L-12-72 0-92 12-72 9-14Z", blade, FINE) + stroke("M-2-24V-70", WHITE, 3, 0.8)
    return HILT + edge + rect(-19, -20, 38, 10, 5, GOLD, 4.5)


def cutlass():
    edge = solid("M-6-14C-22-44-20-70 6-90Q4-70 14-62Q4-40 7-14Z", STEEL, FINE)
    return HILT + edge + rect(-16, -19, 32, 9, 4, GOLD, 4.5)


def spear(tip=STEEL):
    return _pole(-66) + solid("M0-104Q24-72 0-60Q-24-72 0-104Z", tip, FINE) + rect(-8, -62, 16, 8, 3, CRIMSON, 4)


def trident(metal=GOLD):
    prongs = "M-5-56Q-28-58-22-96L-11-80-13-70H-5L-8-86 0-106 8-86 5-70H13L11-80 22-96Q28-58 5-56Z"
    return _pole(-60, metal) + solid(prongs, metal, 4.5)


def axe(blade=STEEL):
    head = solid("M12-74H-4L-22-90C-42-74-42-46-22-32L-4-52H12Z", blade, FINE)
    return _pole(-84) + head + gloss("M-24-77Q-32-62-25-47", 4)


def club(colour=WOOD):
    spikes = path("M-14-72L-28-68-15-58ZM14-70L28-62 13-56ZM-7-80L0-96 7-80Z", BONE, 4)
    return spikes + solid("M-5 18L-17-60C-20-90 20-90 17-60L5 18Z", colour, FINE) + gloss("M-8-68L-6-50", 4)


def hammer(head=IRON):
    return _pole(-56) + solid("M-26-86H26V-50H-26Z", head, 6) + rect(-7, -89, 14, 42, 3, GOLD, 4)


def pickaxe():
    return _pole(-74) + solid("M-36-52Q0-96 36-52Q0-68-36-52Z", STEEL, FINE)


def scythe(blade=STEEL):
    return _pole(-122) + solid("M-8-120C24-138 70-128 88-96Q44-112-8-98Z", blade, FINE)


def staff(orb=GEM):
    return (
        circle(0, -78, 24, orb, 0, 0.3)
        + _pole(-62)
        + circle(0, -78, 14, orb, FINE)
        + path("M-18-76Q0-54 18-76Q18-54 0-54Q-18-54-18-76Z", GOLD, 4)
        + circle(-5, -83, 4, WHITE, 0)
    )


def wand():
    return _pole(-46, CREAM) + star(0, -58, 21, 11, GOLD, line=FINE)


def lantern(glow=GOLD):
    glass = rect(-14, 18, 28, 30, 9, glow, FINE) + circle(0, 34, 6, CREAM, 0)
    return circle(0, 34, 28, glow, 0, 0.3) + crease("M0 0V14") + glass + crease("M-10 17H10M-10 50H10", 7)


def shield(field):
    outline = "M0-32Q14-23 28-24C30 8 20 24 0 34C-20 24-30 8-28-24Q-14-23 0-32Z"
    return solid(outline, field, 6) + star(0, 0, 16, 7, GOLD, 4, 3)


def buckler():
    return circle(0, 0, 27, STEEL, 6) + circle(0, 0, 19, WOOD, 3) + circle(0, 0, 7, GOLD, 3.5)


def cape(cloth):
    """Hangs 90 down from the neck and blows to the right."""
    outline = "M-34 0Q-58 44-60 86Q-30 96 0 86Q24 98 44 84Q68 92 92 70C66 56 60 20 34 0Z"
    return solid(outline, cloth, 6) + crease("M44 82Q44 60 38 44", 3)


def collar(cloth):
    """A high collar that stands behind a head."""
    return solid("M0 10L-50 0-74-56-38-44H38L74-56 50 0Z", cloth, 6)


def scarf(cloth):
    end = path("M26 0Q52-4 68 8L56 14 60 28Q38 22 26 0Z", cloth, FINE)
    return end + solid("M-38-9Q0 3 38-9L40 4Q0 22-40 4Z", cloth, FINE)


def pauldron(metal):
    plate = solid("M-28 10C-30-28 30-28 28 10Q0 2-28 10Z", metal, 6)
    return path("M-9-15L0-38 9-15Z", BONE, 4.5) + plate + dots(CREAM, (-15, -2, 3), (0, -5, 3), (15, -2, 3))


def moustache(colour):
    return path("M0-3C-14-14-20 4-34-6C-32 14-10 14 0 5C10 14 32 14 34-6C20 4 14-14 0-3Z", colour, 4)


def beard(colour):
    return solid("M-30 0Q-36 26-18 34L-14 28Q-12 46 2 54Q12 44 14 28L20 34Q36 22 30 0Q0 16-30 0Z", colour, FINE)


def monocle():
    return circle(0, 0, 19, "none", 9) + circle(0, 0, 19, "none", 4, ink=GOLD) + stroke("M17 10Q28 28 20 42", GOLD, 3)
