"""What swords and axes share: materials, emblems, pommels and auras, all drawn about x = 0."""

from collections import namedtuple

from draw import CREAM, GEM, GOLD, INK, RED, WHITE, circle, ellipse, group, light, path, radial, star, stroke

from .cel import fit, heart, jewel, mirrored, solid, sparkle

GRIP = (80, 270)
EDGE = 6  # outline width

Material = namedtuple("Material", "blade trim gem handle glow", defaults=[None])  # glows as its blade by default
MATERIALS = {
    "wood": Material("#E0A560", "#A9683C", "#7BD06B", "#8A5432"),
    "stone": Material("#ADA9BE", "#C99A5E", "#7BD06B", "#8A5432"),
    "bronze": Material("#EDA25A", "#A8623A", "#4FD0B0", "#6E4634"),
    "iron": Material("#BCC6D8", "#7E86A4", RED, "#A9683C"),
    "steel": Material("#DDE8F6", GOLD, "#4D8FE8", "#8A5432"),
    "bone": Material("#FBF0D4", "#B98A5A", RED, "#7A4A3A"),
    "forest": Material("#8FE07A", "#B9783F", "#FFE066", "#6E4634"),
    "royal": Material("#EAF0FF", GOLD, "#F0455E", "#3F5FC8"),
    "sea": Material("#62D8DC", "#FF9F8A", CREAM, "#2F76A8"),
    "rose": Material("#FFB3D1", "#FFE3A0", "#F23F7F", "#B04A82"),
    "venom": Material("#B8EE4E", "#8A58C8", "#FF7FD0", "#4A3A72"),
    "ice": Material("#B5EEFF", "#6FA8F0", WHITE, "#4A68B8"),
    "fire": Material("#FF7A3D", "#C83A44", "#FFE066", "#5A3040"),
    "storm": Material("#FFE450", "#5A78E0", GEM, "#38457A"),
    "night": Material("#7468B0", "#CFD4EE", "#FFE88A", "#3D3763", "#FFE88A"),
    "amethyst": Material("#C99BFF", "#F0E6FF", "#FF7FD0", "#6A48A8"),
    "jade": Material("#56DCA4", GOLD, "#FF6B6B", "#2F7A6A"),
    "ruby": Material("#FF5C72", GOLD, "#FFE9A8", "#7A2A4A"),
    "lava": Material("#5C4C6A", "#FF7A3D", "#FFA22E", "#8A3040", "#FF7A3D"),
    "void": Material("#55428F", "#C060F0", "#6FF5E8", "#2F2850", "#6FF5E8"),
    "sun": Material("#FFD84D", "#FF9A3D", "#FF5C5C", "#C8503C"),
    "holy": Material("#FFFDF2", GOLD, GEM, "#6FA8F0"),
    "star": Material("#6F8CFF", "#FFE07A", "#FFC0F0", "#4A3A9A"),
}

WING = "M8 6C14 -22 42 -22 68 -52Q74 -30 58 -19L68 -19Q64 -2 46 0L54 5Q36 20 8 6Z"
BAT_WING = "M8 4Q22 -28 52 -44Q72 -24 70 6Q58 -6 50 10Q40 -2 30 14Q20 4 8 4Z"
FLAME = "M0 4C-22 2 -22 -18 -14 -30Q-12 -20 -6 -20Q-10 -38 4 -50Q4 -34 14 -28L17 -36C26 -14 20 2 0 4Z"


def piece(d, colour, *markings):
    """A fitting, such as a guard or a spike."""
    return solid(d, colour, *markings, depth=8, line=EDGE - 0.5, gloss=3)


def pair(d, colour, x=0, y=0):
    """A fitting and its reflection."""
    one = piece(d, colour)
    return group(one, x=x, y=y) + group(one, x=-x, y=y, mirror=True)


def _orb(x, y, r, colour):
    return circle(x, y, r, colour, 4) + circle(x - r * 0.3, y - r * 0.3, r * 0.28, WHITE, 0)


def _eye(x, y, r, colour):
    lids = fit("M-1.4 0Q0 -1.7 1.4 0Q0 1.7 -1.4 0Z", r, r, x, y)
    return path(lids, colour, 4) + ellipse(x, y, r * 0.24, r * 0.7, INK, 0)


EMBLEMS = {
    "none": lambda x, y, r, colour: "",
    "rivet": lambda x, y, r, colour: circle(x, y, r * 0.45, CREAM, 3),
    "orb": _orb,
    "jewel": jewel,
    "heart": heart,
    "eye": _eye,
    "star": lambda x, y, r, colour: star(x, y, r * 1.45, r * 0.75, colour, line=4),
    "sun": lambda x, y, r, colour: star(x, y, r * 1.7, r * 1.1, CREAM, 8, 4) + _orb(x, y, r * 0.8, colour),
}
RUNES = ("M-5 4L0 -5L5 4Z", "M-5 -2Q0 -9 5 -2M0 4v1", "M0 -6L5 0L0 6L-5 0Z", "M-5 -4Q0 8 5 -4")


def runes(x, ys, colour):
    return "".join(group(stroke(RUNES[i % len(RUNES)], colour, 3), x=x, y=y) for i, y in enumerate(ys))


def handle(top, material, width=16):
    """The shaft from `top` down through the wrapped grip."""
    half = width / 2
    wraps = "".join(f"M{-half:g} {y}l{width} -5" for y in range(252, 296, 11))
    return (
        path(f"M{-half:g} {top}h{width}V300h{-width}Z", material.handle, EDGE - 0.5)
        + stroke(f"M{4.5 - half:g} {top + 6}V294", light(material.handle, 0.35), 3)
        + stroke(wraps, INK, 2.5)
    )


def pommel(grandeur, material):
    """The end of the handle; `grandeur` runs from 0 to 1."""
    if grandeur < 0.3:
        return _orb(0, 302, 10, material.trim)
    if grandeur < 0.65:
        return jewel(0, 302, 11, material.trim, 5)
    return path(mirrored("M0 294L12 294L20 288L17 304L0 316"), material.trim, 5) + jewel(0, 303, 6, material.gem, 3)


def aura(kinds, y, material):
    """What shines behind a weapon whose business end is centred at height `y`, and what glitters before it."""
    glow = light(material.glow or material.blade, 0.2)
    behind = {
        "glow": radial("glow", 0, 0, 78, (0.3, glow, 0.85), (1, glow, 0))
        + f'<g transform="translate(0 {y}) scale(1 {min(y, 130) / 80:.2f})">{circle(0, 0, 78, "url(#glow)", 0)}</g>',
        "rays": star(0, y, 78, 40, light(material.trim), 12, 0, 0.75),
        "halo": circle(0, y, 60, "none", 12) + circle(0, y, 60, "none", 5, ink=material.trim),
        "shards": "".join(
            jewel(side * x, y + dy, r, material.gem) for side in (-1, 1) for x, dy, r in ((60, -56, 8), (64, 30, 6))
        ),
    }
    glints = ((-52, -48, 12), (56, 62, 9), (-60, 48, 8), (50, -68, 8))
    front = "".join(sparkle(x, max(14, y + dy), r, CREAM, 3) for x, dy, r in glints) if "sparks" in kinds else ""
    return "".join(drawing for kind, drawing in behind.items() if kind in kinds), front
