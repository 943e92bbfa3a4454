"""Shapes shared by the effects."""

import random

from draw import circle, group, num, path, radial
from icons.kit import polar


def halo(radius, colour, strength=0.8):
    """A soft light that fades to nothing at `radius`."""
    stops = [(i / 8, colour, round(strength * (1 - (i / 8) ** 2) ** 2.5, 3)) for i in range(9)]
    return radial("halo", 0, 0, radius, *stops) + circle(0, 0, radius, "url(#halo)", 0)


def around(count, draw_one, start=0):
    """`draw_one(i)`, drawn above the origin, repeated round a circle."""
    return "".join(group(draw_one(i), turn=start + 360 * i / count) for i in range(count))


def shard(inner, outer, width, colour):
    """A streak flying straight up from the origin."""
    widest = num(inner + (outer - inner) * 0.72)
    return path(f"M0 -{inner}L{width} -{widest} 0 -{outer} -{width} -{widest}Z", colour, 0)


def flash(count, outer, inner, seed):
    """The path of an uneven star with hollow sides."""
    dice = random.Random(seed)
    tips = [polar(outer * dice.uniform(*((0.62, 0.8) if i % 2 else (0.9, 1))), 360 * i / count) for i in range(count)]
    d = "M" + " ".join(map(num, tips[0]))
    for i in range(count):
        d += "Q" + " ".join(map(num, polar(inner, 360 * (i + 0.5) / count) + tips[(i + 1) % count]))
    return d + "Z"


def layered(d, colours, edge, line=4):
    """A shape with ever smaller copies inside it, the way a fire is hottest in the middle."""
    inside = (group(path(d, colour, 0), scale=1 - i / (len(colours) + 0.6)) for i, colour in enumerate(colours) if i)
    return path(d, colours[0], line, ink=edge) + "".join(inside)
