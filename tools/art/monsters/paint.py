"""What every species is made from: the description of a variant, shaded shapes and small marks."""

import re
from typing import NamedTuple

from draw import INK, WHITE, ellipse, group, num, path, shade, stroke

STEEL = "#C3CEE0"
IRON = "#6C7394"
WOOD = "#B07844"
BONE = "#FBF0D5"
LEAF = "#62C255"
PINK = "#FF8FB0"
CRIMSON = "#E0455A"
FIRE = "#FF7A33"
ICE = "#A5ECFF"
NIGHT = "#4B4180"
MAW = "#5E1F3F"

FINE = 5  # outline width of small parts


class Look(NamedTuple):
    """One variant. The species places `hat`, `held` and `own`; `back` and `front` are already in place."""

    colour: str
    trim: str
    mood: str
    hat: str = ""
    held: str = ""
    own: str = ""  # the part that only this species has, such as a cap, tusks or a tail tip
    back: str = ""
    front: str = ""


def lit(colour):
    """A fill that gives any shape a crescent of shade at its lower right."""
    return f"url(#c{colour[1:]})"


def shading(figure):
    """Defines every `lit` fill that a figure uses."""
    gradients = (
        f'<radialGradient id="c{code}" cx="38%" cy="30%" r="60%"><stop offset=".94" stop-color="#{code}"/>'
        f'<stop offset=".97" stop-color="{shade("#" + code)}"/></radialGradient>'
        for code in sorted(set(re.findall(r"url\(#c([0-9A-F]{6})\)", figure)))
    )
    return f"<defs>{''.join(gradients)}</defs>"


def solid(d, colour, line=7):
    return path(d, lit(colour), line)


def egg(x, y, rx, ry, colour, line=7):
    return ellipse(x, y, rx, ry, lit(colour), line)


def at(part, x, y, scale=1, turn=0, mirror=False):
    return group(part, x=x, y=y, scale=scale, turn=turn, mirror=mirror) if part else ""


def both(part):
    """A part and its mirror image across x = 0."""
    return part + at(part, 0, 0, mirror=True)


def dots(colour, *spots, line=0, opacity=1):
    """Round spots, each (x, y, radius)."""
    d = "".join(f"M{num(x - r)} {y}a{r} {r} 0 0 0 {2 * r} 0a{r} {r} 0 0 0 {-2 * r} 0Z" for x, y, r in spots)
    return path(d, colour, line, opacity)


def gloss(d, width=7):
    return stroke(d, WHITE, width, 0.6)


def crease(d, width=4):
    return stroke(d, INK, width)


def limb(d, colour, width):
    return stroke(d, INK, width + 12) + stroke(d, colour, width)


def sparkles(colour, *spots):
    """Four-pointed glints, each (x, y, radius)."""
    d = "".join(f"M{x} {y - r}q0 {r} {r} {r}q{-r} 0 {-r} {r}q0 {-r} {-r} {-r}q{r} 0 {r} {-r}Z" for x, y, r in spots)
    return path(d, colour, 2, ink=colour)
