"""Headgear for a head about 80 wide, with the origin at the middle of the brim."""

from draw import CREAM, GEM, GOLD, WHITE, circle, ellipse, path, rect, star, stroke

from .growths import horns
from .paint import BONE, CRIMSON, FINE, IRON, NIGHT, STEEL, at, both, crease, dots, egg, gloss, solid


def _dome(colour, band):
    shell = solid("M-40 0C-42-50 42-50 40 0Z", colour, 6) + gloss("M-27-17Q-23-27-12-30", 5)
    return shell + path("M-44-7Q0-14 44-7V6Q0-1-44 6Z", band, FINE)


def crown(jewel=CRIMSON, metal=GOLD):
    return (
        solid("M-30 2L-39-36-17-19 0-44 17-19 39-36 30 2Q0 9-30 2Z", metal, 6)
        + dots(metal, (-39, -38, 5), (0, -46, 5), (39, -38, 5), line=4)
        + path("M-2-21L6-11-2-1-10-11Z", jewel, 3)
        + gloss("M-28-18L-25-5", 4)
    )


def royal_crown(velvet=CRIMSON):
    return (
        star(0, -48, 11, 5, GOLD, 4, 4)
        + solid("M-28-4C-58-48 58-60 28-4Z", velvet, 6)
        + solid("M-30-2L-37-26-16-15 0-35 16-15 37-26 30-2Z", GOLD, FINE)
        + rect(-35, -6, 70, 14, 7, CREAM, FINE)
        + crease("M-18 0v2M0 0v2M18 0v2")
    )


def tiara(jewel=GEM, metal=GOLD):
    band = solid("M-36 5L-42-22-24-10-22-34-9-17 0-48 9-17 22-34 24-10 42-22 36 5Q0-3-36 5Z", metal, FINE)
    return band + circle(0, -9, 7, jewel, 3.5)


def horned_helmet(metal=STEEL):
    return at(horns(BONE, 32), 0, -12, 0.9) + _dome(metal, GOLD) + crease("M-26-2h1M0-4h1M26-2h1")


def plumed_helmet(plume=CRIMSON, metal=STEEL):
    feather = solid("M-6-32C-14-66 40-70 58-30Q46-36 42-32L46-20Q24-44 6-32Z", plume, FINE)
    return feather + _dome(metal, IRON) + path("M-6-38H6V8L0 15-6 8Z", GOLD, 4)


def spiked_helmet(metal=IRON):
    return path("M-9-34L0-58 9-34ZM-35-18L-44-44-20-31ZM35-18L44-44 20-31Z", BONE, FINE) + _dome(metal, STEEL)


def miner_helmet():
    return _dome(GOLD, GOLD) + circle(-12, -20, 13, IRON, 4) + circle(-14, -20, 8, CREAM, 0)


def bobble_hat(wool):
    return circle(4, -42, 11, CREAM, FINE) + _dome(wool, CREAM) + stroke("M-18-18l8-6 8 6 8-6 8 6 8-6", CREAM, 3)


def wizard_hat(cloth):
    return (
        egg(0, 0, 54, 11, cloth, 6)
        + solid("M-30-3C-22-30-12-56 10-60Q34-62 48-40Q30-46 20-40L30-3Q0 6-30-3Z", cloth, 6)
        + path("M-30-3L-26-14Q0-6 27-14L30-3Q0 6-30-3Z", GOLD, 4)
        + star(0, -30, 9, 4, GOLD, line=0)
    )


def pirate_hat(cloth=NIGHT):
    return (
        solid("M-58-2Q-50-22-34-22C-24-54 24-54 34-22Q50-22 58-2Q30 8 0 2Q-30 8-58-2Z", cloth, 6)
        + stroke("M-47-5Q-26 0 0-5Q26 0 47-5", GOLD, 3)
        + stroke("M-4-35V-14M-11-29H3M-15-21Q-4-6 7-21", CREAM, 4)
    )


def top_hat(band=CRIMSON):
    crown_ = solid("M-23-2L-28-48Q0-56 28-48L23-2Q0 4-23-2Z", NIGHT, 6)
    return egg(0, 0, 42, 9, NIGHT, 6) + crown_ + path("M-23-2L-25-15Q0-9 25-15L23-2Q0 4-23-2Z", band, 4)


def gat():
    """The Korean horsehair hat."""
    top = solid("M-21-2L-17-42Q0-47 17-42L21-2Q0 4-21-2Z", NIGHT, 6)
    beads = dots(GOLD, *((48 + i * (5 - i), 12 + 9 * i, 4) for i in range(5)), line=3)
    return beads + egg(0, 0, 66, 11, NIGHT, 6) + top + stroke("M-17-9Q0-4 17-9", GEM, 4)


def ranger_hat(felt):
    return (
        solid("M-28-4C-30-44-14-44 0-35C14-44 30-44 28-4Z", felt, 6)
        + stroke("M-24-12H24", CRIMSON, 7)
        + solid("M-62-18Q-40-2 0-7Q40-2 62-18C58 16-58 16-62-18Z", felt, 6)
    )


def straw_hat():
    return solid("M-58 2L0-38 58 2Q0 16-58 2Z", "#F0CE7A", 6) + crease("M0-36L-26 6M0-36L2 8M0-36L28 6", 2.5)


def scholar_cap():
    return (
        solid("M-26-20V2Q0 10 26 2V-20Z", NIGHT, FINE)
        + solid("M-52-22L0-38 52-22 0-8Z", NIGHT, FINE)
        + stroke("M0-23L42-17V-2", GOLD, 4)
        + path("M42-4L48 12H36Z", GOLD, 3)
    )


def sailor_cap():
    top = solid("M-28-6C-62-38 62-38 28-6Z", WHITE, FINE)
    return path("M26-4L50 0 42 6 46 16Z", GEM, 4) + top + rect(-30, -9, 60, 13, 5, "#4C7BE0", FINE)


def turban(silk):
    cloth = solid("M-38 4C-62-28-24-46 0-44C24-46 62-28 38 4Q0-4-38 4Z", silk, 6)
    feather = path("M-3-20C-20-44-4-58 10-60Q10-36-3-20Z", CREAM, 4)
    return cloth + crease("M-38-22Q-14-20-3-4Q14-22 38-24", 3) + feather + circle(-3, -15, 8, CRIMSON, 4)


def headband(cloth):
    ends = path("M42 0Q52-22 70-18Q62-2 46 1Q66 2 68 20Q48 18 42 0Z", cloth, 4.5)
    return ends + solid("M-44-6Q0-16 44-6V7Q0-3-44 7Z", cloth, FINE)


def goggles():
    lens = circle(16, -4, 14, GOLD, 4) + circle(16, -4, 8, GEM, 3)
    return _dome("#A5653C", "#7A4A36") + at(both(lens), -6, -10)


def halo():
    return ellipse(0, -22, 32, 9, "none", 14) + ellipse(0, -22, 32, 9, "none", 6, ink=GOLD)


def bow(silk):
    return both(path("M0 0C30-34 40 22 0 0Z", silk, FINE)) + circle(0, 0, 6, silk, 4)
