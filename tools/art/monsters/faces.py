"""Eyes and mouths, and the moods that they make together."""

from draw import GEM, GOLD, GREEN, INK, WHITE, circle, ellipse, eye, path

from .paint import MAW, PINK, at, crease, dots


def _pupil(x, y):
    return ellipse(x, y, 7, 8, INK, 0) + circle(x - 2.5, y - 1.5, 2.6, WHITE, 0)


def _slanted(side, fill):
    """An eye under a frowning brow; `side` is -1 for the left one."""
    brow = f"M{14 * side} -12L{-14 * side} -2"
    pupil = _pupil(-3, 3) if fill == WHITE else ellipse(-3, 3, 3.5, 9, INK, 0)
    white = path(f"{brow}C{-15 * side} 23 {21 * side} 23 {14 * side} -12Z", fill, 4)
    return white + pupil + crease(f"M{18 * side} -15L{-15 * side} -3", 6.5)


ROUND = eye(0, 0, 14, -1)
LIDDED = path("M-15-4H15C16 21-16 21-15-4Z", WHITE, 4) + _pupil(-4, 3) + crease("M-17-5H17", 6)
SHUT = crease("M-13 0Q0 14 13 0", 6)
WINK = crease("M11-7L-9 2 12 8", 6)
PATCH = crease("M-20-20L22 12") + ellipse(0, 1, 14, 14, INK, 0)
ANGRY = _slanted(-1, WHITE), _slanted(1, WHITE)
BLAZING = _slanted(-1, GOLD), _slanted(1, GOLD)
FROSTY = _slanted(-1, GEM), _slanted(1, GEM)
VENOMOUS = _slanted(-1, GREEN), _slanted(1, GREEN)

LAUGH = path("M-13-3Q0 1 13-3C13 19-13 19-13-3Z", MAW, 4) + ellipse(1, 8.5, 6, 3.5, PINK, 0)
TONGUE = path("M-5 4V11C-4 20 10 20 10 10V2Z", PINK, 3.5) + crease("M-14-1Q0 10 15-2", 4.5)
GASP = ellipse(0, 5, 6, 8, MAW, 4)
POUT = path("M3 3L8-7 13 6Z", WHITE, 3) + crease("M-13 7Q0-1 15 7", 4.5)
SMIRK = path("M3 5L9 15 13 1Z", WHITE, 3) + crease("M-14 2Q3 10 18-3", 4.5)
GRIN = path("M-21-3Q0 5 21-5C18 21-16 21-21-3Z", WHITE, 4) + crease("M-10 1V11M0 2V14M10 0V11", 2.5)
ROAR = (
    path("M-20-1Q0-6 20-1C24 28-24 28-20-1Z", MAW, 4)
    + ellipse(1, 15, 9, 4, PINK, 0)
    + path("M-17-2L-12 10-6-3ZM17-2L12 10 6-3Z", WHITE, 2)
)

# Left eye, right eye, mouth and whether the cheeks blush.
MOODS = {
    "happy": (ROUND, ROUND, LAUGH, True),
    "cheeky": (ROUND, WINK, TONGUE, True),
    "startled": (ROUND, ROUND, GASP, True),
    "sleepy": (LIDDED, SHUT, GASP, True),
    "sly": (LIDDED, LIDDED, SMIRK, False),
    "cross": (*ANGRY, POUT, False),
    "wicked": (*ANGRY, GRIN, False),
    "rogue": (ANGRY[0], PATCH, GRIN, False),
    "fierce": (*ANGRY, ROAR, False),
    "proud": (*BLAZING, SMIRK, False),
    "chilling": (*FROSTY, GRIN, False),
    "stormy": (*FROSTY, ROAR, False),
    "venomous": (*VENOMOUS, GRIN, False),
    "raging": (*BLAZING, ROAR, False),
}


def eyes(mood, gap=21, cheek=21):
    """A pair of eyes `gap` either side of the origin, with any blush `cheek` below them."""
    left, right, _, blushes = MOODS[mood]
    cheeks = dots(PINK, (-gap - 14, cheek, 7), (gap + 15, cheek, 7), opacity=0.75) if blushes else ""
    return cheeks + at(left, -gap, 0) + at(right, gap, 0)


def mouth(mood):
    return MOODS[mood][2]


def face(mood, x, y, scale=1, gap=21):
    """A whole face, with (x, y) between the eyes."""
    return at(eyes(mood, gap) + at(mouth(mood), -1, 24), x, y, scale)
