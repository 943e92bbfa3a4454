"""Cel shading for any outline, and the path arithmetic behind it. Paths use absolute M, L, Q, C and Z only."""

import math
import re

from draw import INK, LINE, light, num, path, polygon, shade, stroke

TO_LIGHT = (-0.7, -0.71)
SHADOW = shade(INK, 1)


def _steps(d):
    """A path as (command, points) pairs."""
    for command, text in re.findall(r"([MLQC])([^A-Z]*)", d):
        values = [float(value) for value in text.split()]
        yield command, list(zip(values[::2], values[1::2]))


def _text(steps):
    return "".join(command + " ".join(f"{num(x)} {num(y)}" for x, y in points) for command, points in steps)


def fit(d, wide=1, tall=1, x=0, y=0):
    """An outline stretched and moved; unlike a scaled group it keeps its line width and its light."""
    moved = ((command, [(x + px * wide, y + py * tall) for px, py in points]) for command, points in _steps(d))
    return _text(moved) + ("Z" if d.endswith("Z") else "")


def mirrored(half):
    """The closed outline made of a right half and its reflection in x = 0."""
    steps = list(_steps(fit(half, -1)))
    back = [
        (command, (before[-1:] + points[:-1])[::-1]) for (_, before), (command, points) in zip(steps, steps[1:])
    ]
    return half + _text([("L", steps[-1][1][-1:])] + back[::-1]) + "Z"


def trace(d):
    """Points along a path, close enough to stand for its curves."""
    points = []
    for command, controls in _steps(d):
        if command in "ML":
            points += controls
            continue
        curve = points[-1:] + controls
        count = max(2, round(sum(map(math.dist, curve, curve[1:])) / 13))
        for i in range(1, count + 1):
            row, t = curve, i / count
            while len(row) > 1:
                row = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(row, row[1:])]
            points += row
    return points


def _edges(points):
    return [(a, b) for a, b in zip(points, points[1:] + points[:1]) if math.dist(a, b) > 0.01]


def _runs(edges, direction, least):
    """Each stretch of the outline that faces `direction` by more than `least` (0 to 1), as points."""
    spin = math.copysign(1, sum(a[0] * b[1] - b[0] * a[1] for a, b in edges))
    runs = []
    for a, b in edges:
        if spin * ((b[1] - a[1]) * direction[0] - (b[0] - a[0]) * direction[1]) > least * math.dist(a, b):
            if not runs or runs[-1][-1] != a:
                runs.append([a])
            runs[-1].append(b)
    if len(runs) > 1 and runs[-1][-1] == runs[0][0]:
        runs[0] = runs.pop()[:-1] + runs[0]
    return runs


def _inward(point, direction, depth, edges):
    """`point` moved `depth` along `direction`, but never half way across the shape."""
    (x, y), (dx, dy) = point, direction
    crossings = []
    for (ax, ay), (bx, by) in edges:
        slant = dx * (by - ay) - dy * (bx - ax)
        if slant and 0 <= ((ax - x) * dy - (ay - y) * dx) / slant < 1:
            crossings.append(((ax - x) * (by - ay) - (ay - y) * (bx - ax)) / slant)
    ahead = [distance for distance in crossings if distance > 0.1]
    reach = min(depth, min(ahead) * 0.45) if len(ahead) % 2 else 0
    return x + dx * reach, y + dy * reach


def _line(points):
    return "M" + " ".join(f"{round(x)} {round(y)}" for x, y in points)


def solid(d, colour, *markings, depth=11, line=LINE, gloss=4):
    """An outlined shape with a shaded lower right and a gleam at the upper left; markings lie under both."""
    edges = _edges(trace(d))
    away = (-TO_LIGHT[0], -TO_LIGHT[1])
    shadow = "".join(
        _line(run + [_inward(point, TO_LIGHT, depth, edges) for point in reversed(run)])
        for run in _runs(edges, away, 0)
    )
    lit = max(_runs(edges, TO_LIGHT, 0.85), key=len, default=[])
    gleam = [_inward(point, away, line + gloss, edges) for point in lit[1:-1]]
    return (
        path(d, colour, 0)
        + "".join(markings)
        + path(shadow, SHADOW, 0, 0.22)
        + (stroke(_line(gleam), light(colour, 0.65), gloss) if gloss and len(gleam) > 1 else "")
        + stroke(d, INK, line)
    )


def bevel(d, rim, colour, depth):
    """A band inside the outline `d` along `rim`, a stretch of it that faces right."""
    edges, points = _edges(trace(d)), trace(rim)
    return path(_line(points + [_inward(point, (-1, 0), depth, edges) for point in reversed(points)]), colour, 0)


def puff(x, y, rx, ry, bumps=8):
    """The outline of a ball of fluff."""

    def at(turn, reach):
        angle = math.tau * turn / bumps
        return f"{round(x + rx * reach * math.cos(angle))} {round(y + ry * reach * math.sin(angle))}"

    return f"M{at(0, 0.86)}" + "".join(f"Q{at(i + 0.5, 1.22)} {at(i + 1, 0.86)}" for i in range(bumps)) + "Z"


def sparkle(x, y, r, colour, line=0):
    return path(fit("M0 -1Q0.2 -0.2 1 0Q0.2 0.2 0 1Q-0.2 0.2 -1 0Q-0.2 -0.2 0 -1Z", r, r, x, y), colour, line)


def heart(x, y, r, colour, line=4):
    return path(fit(mirrored("M0 -0.5C0.5 -1.4 1.8 -0.3 0 1"), r, r, x, y), colour, line)


def jewel(x, y, r, colour, line=4):
    """A cut stone with one facet in the light."""
    corners = [(x, y - r * 1.25), (x + r, y), (x, y + r * 1.25), (x - r, y)]
    facet = [(x, y - r * 1.25 + line), (x, y), (x - r + line * 0.8, y)]
    return polygon(corners, colour, line) + polygon(facet, light(colour, 0.7), 0)
