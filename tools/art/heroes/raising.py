"""The mini-game's figures and its beach outfits."""

from draw import CREAM, GEM, GOLD, INK, RED, TICKET, WHITE
from draw import circle, ellipse, ground_shadow, group, light, path, rect, save, shade, star, stroke, tube
from weapons.cel import fit, heart, mirrored, solid, sparkle

from . import face
from .gloves import held, paw
from .hats import on_head
from .layers import SHADOW
from .skins import FOX_IRIS, squire
from .tails import fluffy

BLUE = "#4D8FE8"
DROP = mirrored("M0 -14Q18 10 0 11")


def _figure(*expression):
    return fluffy() + squire(*expression)


def _paws(left=(104, 238), right=(246, 226)):
    return held(paw(), False, *left) + held(paw(), True, *right)


def _idle():
    return SHADOW + _figure() + _paws()


def _hungry():
    brows = stroke("M132 160Q146 160 156 151M223 158Q211 158 202 150", INK, 4.5)
    stripe = stroke("M146 268Q182 282 218 268", WHITE, 5)
    bowl = solid("M134 244Q138 288 182 288Q226 288 230 244Z", "#8FD8F5", stripe, line=6)
    fish = path("M252 76Q270 54 288 76L299 66L299 88L288 78Q270 98 252 76Z", TICKET, 4) + circle(262, 74, 2.5, INK, 0)
    return (
        SHADOW
        + _figure(face.teary_eyes(FOX_IRIS) + brows + face.WOBBLY_MOUTH)
        + bowl
        + ellipse(182, 244, 48, 11, shade(GEM, 0.5), 6)
        + held(paw(), False, 124, 258)
        + group(paw(), x=238, y=256, mirror=True)
        + circle(256, 132, 6, WHITE, 4)
        + group(ellipse(275, 76, 36, 30, WHITE, 5), fish, x=4, y=-2)
    )


def _talking():
    return (
        SHADOW
        + group(group(_figure(face.starry_eyes(FOX_IRIS) + face.OPEN_MOUTH), x=-160, y=-290), x=164, y=288, turn=-6)
        + group(paw(), x=146, y=246, turn=-50)
        + group(paw(), x=204, y=242, turn=50, mirror=True)
        + heart(274, 106, 18, RED, 5)
        + sparkle(286, 160, 14, GOLD, 4)
        + sparkle(256, 56, 11, GOLD, 4)
    )


def _working():
    brows = stroke("M136 158Q148 155 158 160M221 157Q210 154 201 159", INK, 5)
    helmet = on_head(
        solid("M-60 -6C-64 -84 64 -84 60 -6Z", GOLD, stroke("M-8 -58Q-14 -36 -12 -12", light(GOLD), 12)),
        solid("M-68 -10Q0 -22 66 -12Q86 -6 84 4Q0 -4 -70 6Q-76 -2 -68 -10Z", GOLD, line=6, depth=7, gloss=0),
        circle(26, -36, 15, "#8790AE", 5),
        circle(28, -36, 8, CREAM, 0),
    )
    pick = tube("M0 30V-104", "#B9783F", 9, 5)
    pick += solid(mirrored("M0 -112Q30 -110 44 -78Q22 -92 0 -90"), "#B8C4DA", line=6)
    rock = solid("M248 294L256 268L280 256L302 270L308 294Z", "#938DB0", sparkle(279, 278, 10, GOLD), line=6)
    return (
        SHADOW
        + _figure(face.eyes(FOX_IRIS) + brows + face.OPEN_MOUTH)
        + helmet
        + rock
        + group(pick, x=246, y=226, turn=13)
        + _paws()
        + path(fit(DROP, x=98, y=170), light(GEM), 4)
    )


def _fainted():
    lying = group(squire(face.swirl_eyes() + face.WOBBLY_MOUTH), _paws((104, 238), (222, 246)), x=-160, y=-200)
    spirit = "M-26 0L-27 -32L-12 -22Q0 -26 12 -22L27 -32L26 0C26 28 0 44 -26 46Q-12 34 -18 22Q-26 14 -26 0Z"
    asleep = stroke("M-15 -3q5 5 10 0M6 -3q5 5 10 0M-2 8q3 3 6 0", INK, 3.5)
    halo = ellipse(0, -42, 17, 5, "none", 5, ink=GOLD)
    return (
        ground_shadow(160, 296, 120)
        + group(group(fluffy(), x=-96, y=-244), x=110, y=262, turn=-12, scale=0.9)
        + group(lying, x=164, y=216, turn=72, scale=0.9)
        + group(solid(spirit, "#EEF8FF", line=5, depth=8), asleep, halo, x=176, y=72, turn=8)
        + star(236, 84, 13, 7, GOLD, line=4)
        + star(282, 124, 10, 5, GOLD, line=4)
    )


def _cloth(half, colour, *markings):
    return solid(mirrored(half), colour, *markings, line=5, depth=9, gloss=4)


def _one_piece():
    stripes = stroke("M-25 -10H25M-22 6H22M-27 22H27", WHITE, 7)
    straps = stroke("M-20 -50L-14 -30M20 -50L14 -30", light(RED, 0.45), 4)
    bow = solid("M0 -22L-14 -30Q-18 -22 -14 -14ZM0 -22L14 -30Q18 -22 14 -14Z", GOLD, line=4, depth=4, gloss=0)
    body = _cloth("M0 -28Q12 -28 14 -52L25 -52Q24 -30 31 -20Q18 4 33 28Q14 32 10 52L0 52", RED, stripes, straps)
    return body + bow + circle(0, -22, 4.5, GOLD, 3.5)


def _trunks():
    flowers = [star(x, y, 9, 5, CREAM, line=0) for x, y in ((-28, 16), (26, 14), (-22, -8))]
    hems = stroke("M-50 28L-12 36M50 28L12 36", shade(TICKET, 0.35), 6)
    band = rect(-40, -40, 80, 15, 5, BLUE, 5) + stroke("M-34 -36H34", light(BLUE, 0.5), 3)
    cord = stroke("M-8 -12L0 -30L10 -14", WHITE, 4) + circle(-8, -12, 3.5, WHITE, 0) + circle(10, -14, 3.5, WHITE, 0)
    return _cloth("M0 -30L38 -30L52 32L10 40L0 8", TICKET, *flowers, hems) + band + cord


def _rash_guard():
    cuffs = stroke("M40 25L56 20", "#3FD0C0", 6) + stroke("M-40 25L-56 20", "#3FD0C0", 6)
    sleeves = _cloth("M0 -40L26 -42Q44 -34 56 22L40 27L26 -8L0 0", "#38457A", cuffs)
    wave = stroke("M-20 6Q-10 -8 0 4Q10 14 20 0M-20 22Q-10 8 0 20Q10 30 20 16", WHITE, 5)
    collar = stroke("M-12 -47Q0 -36 12 -47", "#38457A", 6)
    return sleeves + _cloth("M0 -38Q10 -38 12 -48L20 -44L28 -12L29 46L0 48", "#3FD0C0", wave) + collar


def _swim_ring():
    hoop = "M-38 16C-38 -14 38 -14 38 16C38 46 -38 46 -38 16Z"
    bands = path("M-47 6L-28 13L-28 19L-47 27Q-51 16 -47 6ZM47 6L28 13L28 19L47 27Q51 16 47 6Z", WHITE, 0)
    bands += path("M-6 28H6L11 49H-11ZM-10 -17H10L6 4H-6Z", WHITE, 0)
    lenses = [ellipse(x, -38, 16, 13, light(GEM), 5) + stroke(f"M{x - 6} -38l5 -5", WHITE, 3) for x in (-19, 19)]
    return tube(hoop, "#FF7FAF", 22, 5) + bands + tube("M-46 -34Q0 -46 46 -34", GOLD, 5, 4) + "".join(lenses)


def _diving_suit():
    suit = "M0 -16L22 -16Q38 -8 46 18L33 23L23 4L23 44L38 56L7 56L4 30L0 28"
    return (
        _cloth(suit, "#5468B8", stroke("M-21 18H21", GOLD, 6))
        + circle(0, -30, 27, GOLD, 5)
        + circle(2, -30, 16, GEM, 4)
        + stroke("M-6 -32l7 -7", WHITE, 4)
        + circle(42, -40, 7, light(GEM), 3)
        + circle(50, -22, 4, light(GEM), 3)
    )


FIGURES = {"idle": _idle, "hungry": _hungry, "talking": _talking, "working": _working, "fainted": _fainted}
OUTFITS = (_one_piece, _trunks, _rash_guard, _swim_ring, _diving_suit)


def make():
    for name, figure in FIGURES.items():
        save(f"raising/{name}", 320, 320, figure())
    for number, outfit in enumerate(OUTFITS, 1):
        save(f"raising/outfit_{number}", 128, 128, group(outfit(), x=64, y=64))
