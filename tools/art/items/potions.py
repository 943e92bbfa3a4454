"""The five potions, each with a bottle and an emblem of its own."""

from draw import GOLD, GREEN, RED, WHITE, circle, path, rect, star, stroke

from .props import AMBER, BLUE, FINE, ICE, PURPLE, WOOD, YELLOW, coin, fine_solid as solid, skull, sword
from .shapes import whole

_PAW = path(whole("M0 20C8 20 22 42 8 42L0 40"), WHITE, 3.5) + "".join(
    circle(x, y, 6, WHITE, 3.5) for x, y in ((-18, 21), (-7, 9), (7, 9), (18, 21))
)

# name: right half of the bottle from the liquid's surface down, the same of the glass above it, colour, emblem
POTIONS = {
    "attack": ("L23 -8L46 40Q52 56 34 56L0 56", "L13 -26L23 -8", RED, sword(0, 24, 0.68, 35, WHITE, 3.5)),
    "gold": ("L34 -8C54 16 42 56 0 56", "L13 -22Q26 -18 34 -8", AMBER, coin(0, 22, 21)),
    "experience": ("L28 -8L28 44Q28 56 16 56L0 56", "L13 -28Q28 -26 28 -8", BLUE, star(0, 22, 21, 10, YELLOW, line=4)),
    "boss": ("L50 -8L34 34L16 56L0 56", "L13 -22L50 -36L40 -18L50 -8", PURPLE, skull(0, 20, 1.1)),
    "spawn": ("L42 -8Q56 0 52 26Q50 56 30 56L0 56", "L13 -28L32 -28Q42 -22 42 -8", GREEN, _PAW),
}


def potion(belly, shoulder, colour, emblem):
    return [
        rect(-11, -58, 22, 20, 5, WOOD, FINE),
        path(whole(f"M0 -40L13 -40{shoulder}L0 -8"), ICE, FINE),
        stroke("M-5 -28L-9 -17", WHITE, 4),
        circle(6, -17, 3.5, colour, 0),
        solid(whole(f"M0 -8{belly}"), colour),
        rect(-19, -45, 38, 11, 5, GOLD, 4.5),
        emblem,
    ]
