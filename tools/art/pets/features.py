"""What the pets have in common."""

from draw import INK, WHITE, circle, ellipse
from items.props import FINE, cheeks, smile


def eyes(x, y, gap=17):
    """Two big glossy eyes."""
    return "".join(
        ellipse(at, y, 8, 10.5, INK, 0) + circle(at - 2, y - 4, 3.6, WHITE, 0) + circle(at + 3, y + 4, 1.7, WHITE, 0)
        for at in (x - gap, x + gap)
    )


def face(x, y, gap=17):
    return eyes(x, y, gap) + cheeks(x, y + 14, gap + 8, 6) + smile(x + 1, y + 11, 5)


def feet(colour, *places):
    return "".join(ellipse(x, 170, 13, 8, colour, FINE) for x in places)
