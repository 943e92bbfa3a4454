"""The pen at icon size: shapes that shade themselves, rounded glyphs and placing."""

import math
import re
import zlib

from draw import CREAM, INK, WHITE, circle, group, light, mix, num, path, radial, rect, save, shade, stroke

EDGE = 5
DETAIL = 3.5

STEEL = "#D5E0F5"
STONE = "#A9A6CF"
WOOD = "#D08A4E"
PAPER = "#FFE9B8"
AMBER = "#E88F1A"
ORANGE = "#FF9F3D"
YELLOW = "#FFE66B"
PINK = "#FF92C2"
BLUE = "#5FA8FF"
TEAL = "#45E0C8"
PURPLE = "#9B6BF2"


def shadow(colour):
    """A warm colour darkens through red, which keeps gold from turning muddy."""
    red, blue = int(colour[1:3], 16), int(colour[5:7], 16)
    return mix(colour, "#B8402E", 0.3) if red - blue > 110 else shade(colour, 0.24)


def _lit(x, y, w, h, colour):
    """The definition and fill that light a box from its upper left, with a crisp shadow at the lower right."""
    name = f"g{zlib.crc32(repr((x, y, w, h, colour)).encode()):x}"
    stops = (0, light(colour, 0.35)), (0.5, colour), (0.96, colour), (1, shadow(colour))
    return radial(name, x + w * 0.24, y + h * 0.2, math.hypot(w, h) * 0.46, *stops), f"url(#{name})"


def solid(d, colour, line=EDGE):
    """A shaded shape. `d` may hold only absolute M, L, Q, C and Z, so that its numbers pair up as points."""
    numbers = [float(n) for n in re.findall(r"-?[\d.]+", d)]
    xs, ys = numbers[::2], numbers[1::2]
    definition, fill = _lit(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys), colour)
    return definition + path(d, fill, line)


def slab(x, y, w, h, radius, colour, line=EDGE):
    """A shaded rounded box."""
    definition, fill = _lit(x, y, w, h, colour)
    return definition + rect(x, y, w, h, radius, fill, line)


def disc(x, y, r, colour, line=EDGE):
    """A shaded circle."""
    body = circle(x, y, r, shadow(colour), 0) + circle(x - r * 0.09, y - r * 0.09, r * 0.86, colour, 0)
    return body + circle(x, y, r, "none", line)


def glint(d, width=4):
    return stroke(d, WHITE, width, 0.8)


def glyph(d, colour=CREAM, width=14, line=EDGE):
    """An outlined, rounded line with a lit side."""
    lit = group(stroke(d, colour, width * 0.72), x=-width * 0.1, y=-width * 0.1)
    return stroke(d, INK, width + 2 * line) + stroke(d, shadow(colour), width) + lit


def polar(radius, degrees):
    """The point `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def outline(points):
    return "M" + " ".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def spikes(count, *radii):
    """A closed path that runs through `radii` in turn, `count` times round the origin."""
    corners = count * len(radii)
    return outline(polar(radii[i % len(radii)], 360 * i / corners) for i in range(corners))


def twinkle(x, y, r, colour=WHITE, line=3):
    """A four-pointed sparkle."""
    tip, waist = num(r), num(r * 0.16)
    sides = f"Q{waist} -{waist} {tip} 0Q{waist} {waist} 0 {tip}Q-{waist} {waist} -{tip} 0Q-{waist} -{waist} 0 -{tip}"
    return group(path(f"M0 -{tip}{sides}Z", colour, line), x=x, y=y)


def put(art, x=0, y=0, scale=1, turn=0, mirror=False):
    """Places a picture, keeping its outline close to the weight of the rest."""
    art = art.replace(f'"{INK}" stroke-width="{EDGE}"', f'"{INK}" stroke-width="{num(EDGE / scale**0.7)}"')
    return group(art, x=x, y=y, scale=scale, turn=turn, mirror=mirror)


def pair(art):
    """A picture and its mirror image."""
    return art + group(art, mirror=True)


def save_centred(name, size, art):
    """Writes a picture drawn about the origin, defining each gradient once."""
    gradient = re.compile("<defs>(.*?)</defs>")
    definitions = "".join(dict.fromkeys(gradient.findall(art)))
    save(name, size, size, f"<defs>{definitions}</defs>", group(gradient.sub("", art), x=size / 2, y=size / 2))
