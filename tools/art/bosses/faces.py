"""Eyes and mouths for the bosses. Heads are drawn about their centre, with the features shifted to the left."""

from draw import INK, WHITE, circle, ellipse, group, path, stroke
from items.props import MAW, YELLOW, bright_eyes
from items.shapes import twin, whole

GAZE = -9  # how far features sit from the middle of a head that looks left


def front(*parts, y=0):
    """Symmetric features, set on the side of the head that faces the hero."""
    return group(*parts, x=GAZE, y=y)


def stare(y=0, r=15):
    """Round eyes under stern brows."""
    return front(bright_eyes(0, 0, r + 9, r, -1), stroke(twin(f"M9 {3 - r}L{2 * r + 10} {-r - 7}"), width=8), y=y)


def glare(y=0, colour=WHITE):
    """Slanted eyes."""
    pupils = (ellipse(x, 3, 6.5, 9, INK, 0) + circle(x - 2, 0, 2.6, WHITE, 0) for x in (-28, 21))
    return front(path(twin("M8 -3L42 -17Q46 16 25 16Q9 16 8 -3Z"), colour, 5), *pupils, y=y)


def lamps(y=0, colour=YELLOW):
    """Eyes that shine out of the dark."""
    return front(path(twin("M9 -3L36 -11Q38 12 22 12Q10 12 9 -3Z"), colour, 0), y=y)


def grin(y=32):
    """An open mouth with two fangs."""
    mouth = path(whole("M0 0L25 -4Q20 19 0 19"), MAW, 5)
    return front(mouth, path(twin("M8 0L14 11L20 -2Z"), WHITE, 2), y=y)


def tusks(y=38):
    """A shut mouth with an underbite."""
    return front(stroke("M-26 3Q0 -6 26 3", width=5), path(twin("M12 0L19 -15L25 2Z"), WHITE, 3.5), y=y)


def muzzle(colour, y=32):
    nose = path(whole("M0 -14L10 -13Q8 -4 0 -2"), INK, 3)
    teeth = path(twin("M7 9L12 20L17 8Z"), WHITE, 3)
    return front(ellipse(0, 2, 28, 21, colour, 0), teeth, nose, stroke(twin("M0 -2Q4 14 20 6"), width=4), y=y)
