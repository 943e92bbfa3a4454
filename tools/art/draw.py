"""The pen that all of the game's art is drawn with: colours, outlined shapes and the file writer.

The game's rasteriser knows paths, strokes, gradients and `opacity`. It drops text, use, pattern,
clipPath, mask and filters, and misreads colours that carry an alpha.
"""

import math
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

INK = "#1E1B2E"
CREAM = "#FFF8E7"
WHITE = "#FFFFFF"
GOLD = "#FFC83D"
GEM = "#5FD4F4"
TICKET = "#FF8A5B"
VIOLET = "#C99BFF"
GREEN = "#7BE07B"
RED = "#FF6B6B"

LINE = 7  # outline width on a figure about 230 high


def num(value):
    """A coordinate as short text."""
    return f"{round(value, 1) + 0:g}"


def mix(colour, other, amount):
    """`colour` moved `amount` (0 to 1) of the way to `other`."""
    pairs = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def shade(colour, amount=0.25):
    """The tone of a surface turned from the light; shadows lean to violet."""
    return mix(colour, "#3A2466", amount)


def light(colour, amount=0.4):
    """The tone of a surface facing the light."""
    return mix(colour, CREAM, amount)


def _paint(fill, line, opacity, ink):
    stroke = f' stroke="{ink}" stroke-width="{num(line)}"' if line else ""
    return f'fill="{fill}"{stroke}' + (f' opacity="{opacity:g}"' if opacity < 1 else "")


def path(d, fill, line=LINE, opacity=1, ink=INK):
    return f'<path d="{d}" {_paint(fill, line, opacity, ink)}/>'


def stroke(d, colour=INK, width=LINE, opacity=1):
    return path(d, "none", width, opacity, colour)


def tube(d, colour, width, line=LINE):
    """An outlined limb, stalk or handle along a path."""
    return stroke(d, INK, width + 2 * line) + stroke(d, colour, width)


def ellipse(x, y, rx, ry, fill, line=LINE, opacity=1, ink=INK):
    place = f'cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}"'
    return f"<ellipse {place} {_paint(fill, line, opacity, ink)}/>"


def circle(x, y, r, fill, line=LINE, opacity=1, ink=INK):
    return ellipse(x, y, r, r, fill, line, opacity, ink)


def rect(x, y, w, h, radius, fill, line=LINE, opacity=1, ink=INK):
    place = f'x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(radius)}"'
    return f"<rect {place} {_paint(fill, line, opacity, ink)}/>"


def polygon(points, fill, line=LINE, opacity=1, ink=INK):
    d = "M" + " ".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"
    return path(d, fill, line, opacity, ink)


def star(x, y, outer, inner, fill, points=5, line=LINE, opacity=1):
    corners = []
    for i in range(2 * points):
        radius, angle = (inner if i % 2 else outer), math.pi * i / points
        corners.append((x + radius * math.sin(angle), y - radius * math.cos(angle)))
    return polygon(corners, fill, line, opacity)


def group(*parts, x=0, y=0, turn=0, scale=1, mirror=False, opacity=1):
    """Parts drawn about their own origin, then scaled, turned clockwise and moved to (x, y)."""
    steps = []
    if x or y:
        steps.append(f"translate({num(x)} {num(y)})")
    if turn:
        steps.append(f"rotate({num(turn)})")
    if scale != 1 or mirror:
        steps.append(f"scale({-scale if mirror else scale:.3g} {scale:.3g})")
    attributes = f' transform="{" ".join(steps)}"' if steps else ""
    attributes += f' opacity="{opacity:g}"' if opacity < 1 else ""
    return f"<g{attributes}>{''.join(parts)}</g>"


def ball(x, y, rx, ry, colour, line=LINE):
    """An outlined round body, lit from the upper left."""
    return (
        ellipse(x, y, rx, ry, shade(colour), 0)
        + ellipse(x - rx * 0.08, y - ry * 0.1, rx * 0.88, ry * 0.86, colour, 0)
        + group(ellipse(0, 0, rx * 0.24, ry * 0.12, light(colour, 0.65), 0), x=x - rx * 0.42, y=y - ry * 0.6, turn=-35)
        + ellipse(x, y, rx, ry, "none", line)
    )


def eye(x, y, r, look=0, pupil=INK):
    """A big eye with a glint; `look` is -1 for left and 1 for right."""
    px = x + look * r * 0.25
    return (
        ellipse(x, y, r, r * 1.15, WHITE, max(3, r * 0.26))
        + ellipse(px, y + r * 0.08, r * 0.6, r * 0.74, pupil, 0)
        + circle(px - r * 0.2, y - r * 0.22, r * 0.24, WHITE, 0)
    )


def ground_shadow(x, y, rx):
    return ellipse(x, y, rx, rx * 0.16, INK, 0, 0.25)


def _stops(stops):
    return "".join(
        f'<stop offset="{at:g}" stop-color="{colour}" stop-opacity="{(alpha or [1])[0]:g}"/>'
        for at, colour, *alpha in stops
    )


def linear(name, x1, y1, x2, y2, *stops):
    """Defines the fill `url(#name)`. A stop is (offset, colour) or (offset, colour, opacity)."""
    place = f'x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"'
    return f'<defs><linearGradient id="{name}" gradientUnits="userSpaceOnUse" {place}>{_stops(stops)}</linearGradient></defs>'


def radial(name, x, y, r, *stops):
    """Defines the fill `url(#name)`, with stops as for `linear`."""
    place = f'cx="{num(x)}" cy="{num(y)}" r="{num(r)}"'
    return f'<defs><radialGradient id="{name}" gradientUnits="userSpaceOnUse" {place}>{_stops(stops)}</radialGradient></defs>'


def save(name, width, height, *parts):
    """Writes assets/art/NAME.svg."""
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f'<g stroke-linejoin="round" stroke-linecap="round">{"".join(parts)}</g></svg>\n'
    )
