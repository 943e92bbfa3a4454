"""The horn on the forehead and the ring that adorns it, both drawn about the horn's root."""

from draw import CREAM, GEM, GOLD, RED, circle, group, light, path, shade, star, stroke
from weapons.cel import heart, jewel, solid, sparkle

ROOT = "Q0 9 -14 0Z"
SPIRAL = (f"M-14 0L-3 -60Q0 -65 3 -60L14 0{ROOT}", "M-11 -12L9 -22M-8 -28L6 -36M-5 -42L4 -48")
CURVED = (f"M-14 0C-12 -24 -2 -38 -10 -60C16 -46 20 -22 14 0{ROOT}", "M-8 -20Q4 -16 14 -21M-4 -34Q4 -31 10 -36")
STUBBY = (f"M-14 0C-16 -24 -8 -48 0 -48C8 -48 16 -24 14 0{ROOT}", "M-12 -18Q0 -13 12 -18M-8 -32Q0 -28 8 -32")
CRYSTAL = (f"M-14 0L-17 -34L0 -62L17 -34L14 0{ROOT}", "M0 -58L3 -32L2 2M-14 -34L3 -30L14 -34")
ANTLER = (
    f"M-14 0Q-6 -14 -8 -24Q-26 -32 -22 -48Q-14 -48 -4 -38Q-4 -58 6 -62Q14 -50 10 -34L22 -40Q26 -26 10 -18L14 0{ROOT}",
    "M-4 -18L6 -20",
)
BOLT = (f"M-14 0L-6 -20L-17 -24L8 -64L6 -38L19 -34L9 -14L14 0{ROOT}", "M0 -40L-4 -30L6 -26")
HORNS = (SPIRAL, CURVED, STUBBY, CRYSTAL, SPIRAL, CRYSTAL, ANTLER, BOLT, STUBBY, CURVED)


def _on_forehead(*parts):
    return group(*parts, x=177, y=149, turn=8, scale=1.12)


def horn(index, colour):
    outline, ridges = HORNS[index]
    gleam = stroke(ridges, shade(colour) if index == 0 else light(colour, 0.6), 3.5)
    rim = stroke(outline, CREAM, 10)  # parts the horn from a hat of its own colour
    return _on_forehead(rim, solid(outline, colour, gleam, line=5, depth=8, gloss=0))


def ring(index, colour):
    charms = (
        jewel(1, 0, 8, colour, 3.5),
        circle(1, 0, 8, colour, 3.5) + circle(-1, -2, 2.5, CREAM, 0),
        heart(1, 0, 9, colour, 3.5),
        star(1, 0, 12, 6, colour, line=3.5),
    )
    glint = (GEM, GOLD, RED)[index % 3]
    return _on_forehead(
        path("M-16 -9Q0 -2 16 -9Q20 -3 17 2Q0 11 -17 2Q-20 -3 -16 -9Z", GOLD, 4),
        charms[index % len(charms)],
        sparkle(24, -56, 11, light(colour, 0.5), 3),
        sparkle(-24, -42, 8, light(glint), 3),
    )
