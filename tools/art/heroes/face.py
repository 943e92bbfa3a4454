"""The hero's eyes and mouth, in each mood."""

from draw import GEM, INK, WHITE, circle, ellipse, group, light, path, stroke
from weapons.cel import sparkle

BLUSH = "#FF8F9E"
EYES = ((146, 183, 1), (211, 181, 0.92))  # x, y and size; the far eye is the smaller


def _pair(*parts):
    return "".join(group(*parts, x=x, y=y, scale=size) for x, y, size in EYES)


def _open_eye(iris):
    return (
        ellipse(0, 0, 16.5, 20, INK, 0)
        + path("M-11 5Q1 11 13 3Q12 16 1 16Q-8 16 -11 5Z", iris, 0)
        + circle(-3, -8, 7, WHITE, 0)
        + circle(7, 6, 3, WHITE, 0)
    )


def eyes(iris):
    return _pair(_open_eye(iris))


def ringed_eyes(iris):
    """Eyes that show on dark fur."""
    return _pair(ellipse(-1, 0, 18.5, 21.5, WHITE, 0), group(_open_eye(iris), x=1, scale=0.88))


def teary_eyes(iris):
    pool = path("M-15 14Q0 19 15 14Q18 22 0 23Q-18 22 -15 14Z", light(GEM), 0)
    tear = path("M-12 19Q1 37 -12 38Q-25 37 -12 19Z", GEM, 3)
    return _pair(_open_eye(iris), circle(-7, 5, 3, WHITE, 0), pool, tear)


def starry_eyes(iris):
    """Eyes raised in hope."""
    return _pair(group(_open_eye(iris), sparkle(0, -8, 13, WHITE), x=1, y=-7, scale=1.12))


def swirl_eyes():
    return _pair(stroke("M0 1Q6 -4 -1 -7Q-10 -7 -9 2Q-6 12 5 10Q16 5 12 -7Q6 -19 -8 -16", INK, 5))


def cheeks():
    return ellipse(122, 205, 13, 8, BLUSH, 0, 0.85) + ellipse(231, 201, 9, 7, BLUSH, 0, 0.85)


def nose(colour=INK):
    return path("M176 194Q182 192 188 194Q186 200 182 200Q178 200 176 194Z", colour, 3, ink=colour)


CAT_LIP = stroke("M167 204Q174 212 182 203Q189 211 196 203", INK, 4.5)
OPEN_MOUTH = path("M172 208L182 204L191 207Q191 222 182 222Q173 222 172 208Z", "#F0607A", 4) + CAT_LIP
WOBBLY_MOUTH = stroke("M169 215Q173 207 178 211Q182 215 186 211Q191 207 195 214", INK, 4.5)
