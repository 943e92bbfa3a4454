"""Effects made of light alone. The white ones can be tinted."""

from draw import CREAM, GOLD, WHITE, group, linear, path, polygon, radial
from icons.kit import ORANGE, YELLOW, polar, twinkle

from .shapes import around, halo, shard

SWING = 130  # degrees from straight up to the blade


def _crescent(radius, thickness, fill):
    """A trail that starts from nothing, is widest near the blade and is rounded off there."""
    steps = [i / 65 for i in range(66)]

    def width(t):
        return thickness * t**1.4 * (1 - t**26) ** 0.5

    outer = [polar(radius, SWING * t) for t in steps]
    inner = [polar(radius - width(t), SWING * t) for t in reversed(steps)]
    return polygon(outer + inner, fill, 0)


def _slash():
    fade = linear("fade", 0, -155, 60, 70, (0, WHITE, 0.05), (0.45, WHITE, 0.35), (1, WHITE, 0.6))
    core = linear("core", 0, -155, 60, 50, (0, WHITE, 0.1), (0.5, WHITE, 0.75), (1, WHITE, 1))
    wash = _crescent(150, 78, "url(#fade)") + _crescent(76, 7, "url(#fade)")
    return fade + core + wash + _crescent(150, 46, "url(#core)")


def _rays():
    def ray(i):
        x, y = polar(256, 4 if i % 2 else 7)
        return polygon([(0, 0), (-x, y), (x, y)], "url(#ray)", 0)

    fade = radial("ray", 0, 0, 252, (0, WHITE, 0.95), (0.45, WHITE, 0.55), (1, WHITE, 0))
    return fade + around(16, ray) + halo(130, WHITE)


def _sparkle():
    cross = around(4, lambda i: path("M0 -61Q2 -16 12 -12L0 2 -12 -12Q-2 -16 0 -61Z", WHITE, 0))
    cross += around(4, lambda i: shard(22, 38, 3, WHITE), 45)
    return halo(56, WHITE, 0.7) + cross


def _aura():
    edge = (
        "M0 146C70 146 122 110 126 50Q128 22 142 -6Q122 0 112 14C120 -20 104 -44 116 -78Q94 -66 84 -44"
        "C88 -76 64 -92 70 -122Q48 -108 42 -86C38 -118 2 -122 6 -154C-16 -138 -32 -116 -34 -90Q-44 -110 -66 -118"
        "C-60 -90 -84 -72 -82 -38Q-92 -58 -114 -68C-104 -36 -120 -12 -112 22Q-122 8 -142 4Q-128 28 -126 54"
        "C-120 110 -70 146 0 146Z"
    )
    outer = linear("outer", 0, -154, 0, 146, (0, ORANGE, 0.95), (0.6, GOLD, 0.8), (1, GOLD, 0.4))
    inner = linear("inner", 0, -154, 0, 146, (0, YELLOW, 0.9), (1, CREAM, 0.4))
    core = path(edge, "url(#inner)", 0)
    flames = path(edge, "url(#outer)", 4, ink=YELLOW) + group(core, y=22, scale=0.78) + group(core, y=46, scale=0.54)
    places = (-104, -116, 14), (104, -124, 10), (142, -50, 11), (-142, -44, 8)
    embers = "".join(twinkle(x, y, r, CREAM, 0) for x, y, r in places)
    return halo(158, GOLD, 0.6) + outer + inner + flames + embers


EFFECTS = {
    "slash": (320, _slash()),
    "sparkle": (128, _sparkle()),
    "glow": (256, halo(127, WHITE, 1)),
    "rays": (512, _rays()),
    "aura": (320, _aura()),
}
