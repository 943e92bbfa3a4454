"""The scenery's brush: shapes with thin tinted outlines, so that the ink-outlined figures stand out."""

import random
import re

from draw import INK, circle, group, light, linear, mix, path, radial, rect, shade, stroke

WIDTH, HEIGHT = 720, 1280
THIN = 3
WOOD = "#B57A4A"

dice = random.Random()  # seeded anew for each scene


def edge(colour):
    """The outline of scenery in this colour."""
    return mix(shade(colour, 0.45), INK, 0.25)


def flat(d, colour, opacity=1):
    return path(d, colour, 0, opacity)


def inked(d, colour):
    return path(d, colour, THIN, ink=edge(colour))


def form(d, colour, shadow="", shine=""):
    """An outlined shape with a shaded side and a stroke of highlight, each given as a path."""
    art = inked(d, colour)
    if shadow:
        art += flat(shadow, edge(colour), 0.3)
    if shine:
        art += stroke(shine, light(colour, 0.5), 4)
    return art


def rod(d, colour, width):
    return stroke(d, edge(colour), width + 2 * THIN) + stroke(d, colour, width)


def box(x, y, w, h):
    return f"M{x:.0f} {y:.0f}h{w:.0f}v{h:.0f}h{-w:.0f}z"


def oval(x, y, rx, ry):
    across = f"a{rx:.0f} {ry:.0f} 0 1 0 "
    return f"M{x - rx:.0f} {y:.0f}{across}{2 * round(rx)} 0{across}{-2 * round(rx)} 0z"


def rounds(*circles):
    """The path of circles given as (x, y, radius)."""
    return "".join(f"M{x:.0f} {y - r:.0f}a{r:.0f} {r:.0f} 0 1 0 .1 0z" for x, y, r in circles)


def arch(x, foot, w, h):
    """The path of a round-topped opening that stands on (x, foot)."""
    r = w / 2
    return f"M{x - r:g} {foot}v{r - h:g}a{r:g} {r:g} 0 0 1 {w} 0v{h - r:g}z"


def stamps(d, points):
    """A relative path repeated at each point. Many marks in one path keep a file small and quick to draw."""
    return "".join(f"M{x:.0f} {y:.0f}{d}" for x, y in points)


def dots(points, colour, size, opacity=1):
    return stroke(stamps("h.1", points), colour, size, opacity)


def slab(x, y, w, h, colour, radius=5):
    return rect(x, y, w, h, radius, colour, THIN, ink=edge(colour))


def block(x, y, w, h, colour):
    """An upright box lit from the left."""
    return form(box(x, y, w, h), colour, box(x + w * 0.72, y, w * 0.28, h), f"M{x + 7} {y + 8}v{h * 0.5:.0f}")


def bunch(colour, *circles):
    """Circles merged into one shaded, outlined mass: leaves, wool, smoke."""
    gleams = "".join(f"M{x - r * 0.7:.0f} {y - r * 0.2:.0f}q{r * 0.1:.0f} {-r * 0.6:.0f} {r * 0.8:.0f} {-r * 0.6:.0f}"
                     f"q{-r * 0.2:.0f} {r * 0.4:.0f} {-r * 0.8:.0f} {r * 0.6:.0f}z" for x, y, r in circles[:3])
    return (
        path(rounds(*circles), "none", 2 * THIN, ink=edge(colour))
        + flat(rounds(*circles), shade(colour, 0.2))
        + flat(rounds(*((x - r * 0.08, y - r * 0.14, r * 0.83) for x, y, r in circles)), colour)
        + flat(gleams, light(colour, 0.3))
    )


def put(art, *places):
    """Copies of a prop at (x, y, scale); a negative scale mirrors it."""
    return "".join(group(art, x=x, y=y, scale=abs(scale), mirror=scale < 0) for x, y, scale in places)


def pair(art, x=0, y=0, scale=1):
    """A prop and its mirror image on the other side of the canvas."""
    return put(art, (x, y, scale), (WIDTH - x, y, -scale))


def tint(art, air, amount):
    """Art with every colour moved towards that of the air."""
    return re.sub(r"#[0-9A-F]{6}", lambda found: mix(found[0], air, amount), art)


def haze(art, air, amount=0.5):
    """Art as seen from afar: without outlines, and faded into the colour of the air."""
    art = re.sub(r'(fill="#\w+") stroke="#\w+" stroke-width="[\d.]+"', r"\1", art)
    art = re.sub(rf'<path d="[^"]*" fill="none" stroke="#\w+" stroke-width="{2 * THIN}"/>', "", art)
    return tint(art, air, amount)


def fade(d, top, bottom, *colours):
    """A shape filled with colours that blend evenly from the height `top` to `bottom`."""
    name = f"f{top}{colours[0][1:]}"
    stops = ((round(i / (len(colours) - 1), 2), colour) for i, colour in enumerate(colours))
    return linear(name, 0, top, 0, bottom, *stops) + flat(d, f"url(#{name})")


def glow(x, y, r, colour, strength=0.55):
    name = f"g{x}_{y}_{r}{colour[1:]}"
    stops = (0, colour, strength), (0.45, colour, round(strength * 0.45, 2)), (1, colour, 0)
    return radial(name, x, y, r, *stops) + circle(x, y, r, f"url(#{name})", 0)


def spread(count, top, bottom, left=10, right=WIDTH - 10):
    """Points strewn evenly but irregularly over a band, from its top down."""
    start, step = dice.random(), (bottom - top) / count
    across = ((start + i * 0.618 + dice.uniform(-0.07, 0.07)) % 1 for i in range(count))
    return [(round(left + (right - left) * x), round(top + step * (i + dice.random()))) for i, x in enumerate(across)]


def strew(props, count, top=830, bottom=1170):
    """Small props in turn over the foreground, larger the nearer they are."""
    points = enumerate(spread(count, top, bottom, 30, WIDTH - 30))
    return "".join(put(props[i % len(props)], (x, y, round(0.1 + y / 1100, 1))) for i, (x, y) in points)
