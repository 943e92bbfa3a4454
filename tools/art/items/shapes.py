"""Free-form shapes that shade themselves. Path data is one closed figure of absolute M, L, Q and C steps."""

import math
import re

from draw import LINE, WHITE, mix, path, shade, stroke

SLANT = (0.6, 0.8)  # the way the light travels
SAMPLE = 2  # distance between the points a path is measured at


def _steps(d):
    for command, text in re.findall(r"([MLQC])([^A-Z]*)", d):
        values = [float(value) for value in text.split()]
        yield command, list(zip(values[::2], values[1::2]))


def _text(points):
    return " ".join(f"{round(x)} {round(y)}" for x, y in points)


def _mirrored(points):
    return [(-x, y) for x, y in points]


def flip(d):
    """The path mirrored about x = 0."""
    return "".join(command + _text(_mirrored(points)) for command, points in _steps(d)) + "Z" * d.endswith("Z")


def whole(half):
    """The symmetric figure of a half that starts and ends on x = 0."""
    steps = list(_steps(half))
    back = [
        command + _text(_mirrored(points[-2::-1] + before[-1:]))
        for (_, before), (command, points) in zip(steps, steps[1:])
    ]
    return half + "".join(reversed(back)) + "Z"


def _around(x, y, rx, ry, share):
    return x + rx * math.sin(math.tau * share), y - ry * math.cos(math.tau * share)


def puff(x, y, rx, ry, lobes, bulge=1.3):
    """A cloud, mane or blossom: an oval with a scalloped edge."""
    d = "M" + _text([(x, y - ry)])
    for i in range(lobes):
        swell = [_around(x, y, rx * bulge, ry * bulge, (i + at) / lobes) for at in (0.15, 0.85)]
        d += "C" + _text([*swell, _around(x, y, rx, ry, (i + 1) / lobes)])
    return d + "Z"


def burst(x, y, outer, inner, rays):
    """A star's outline."""
    radii = enumerate((outer, inner) * rays)
    return "M" + "L".join(_text([_around(x, y, r, r, i / rays / 2)]) for i, r in radii) + "Z"


def _bezier(points, t):
    while len(points) > 1:
        points = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return points[0]


def _edges(ring):
    return list(zip(ring, ring[1:] + ring[:1]))


def _ring(d):
    """Closely spaced points along the path, clockwise, and the area they enclose."""
    steps = [points for _, points in _steps(d)]
    ring = []
    for before, points in _edges(steps):
        curve = before[-1:] + points
        count = math.ceil(sum(map(math.dist, curve, points)) / SAMPLE)
        ring += [_bezier(curve, i / count) for i in range(count)]
    area = sum(ax * by - bx * ay for (ax, ay), (bx, by) in _edges(ring)) / 2
    return (ring if area > 0 else ring[::-1]), abs(area)


def _along(point):
    return point[0] * SLANT[0] + point[1] * SLANT[1]


def _across(point):
    return point[1] * SLANT[0] - point[0] * SLANT[1]


def _moved(point, distance):
    return point[0] + SLANT[0] * distance, point[1] + SLANT[1] * distance


def _thickness(point, edges, sign):
    """How far the shape reaches from a point on its edge, with the light (1) or against it (-1)."""
    level = _across(point)
    far_side = (a for a, b in edges if sign * _across(a) < sign * level <= sign * _across(b))
    gaps = (sign * (_along(other) - _along(point)) for other in far_side)
    return max(0, min((gap for gap in gaps if gap > -2 * SAMPLE), default=0))


def _runs(edges, sign, least):
    """Stretches of edge that face the light (1) or away from it (-1) by more than the cosine `least`."""
    facing = [sign * (_across(a) - _across(b)) > least * math.dist(a, b) for a, b in edges]
    start = facing.index(False)
    runs = [[]]
    for i in range(start - len(edges), start):
        if facing[i]:
            runs[-1].append(edges[i][0])
        elif runs[-1]:
            runs[-1].append(edges[i][0])
            runs.append([])
    return [run for run in runs if len(run) > 5]


def _simplified(points, tolerance):
    (ax, ay), (bx, by) = points[0], points[-1]
    offsets = [abs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) for x, y in points]
    if max(offsets) <= tolerance * math.dist(points[0], points[-1]):
        return [points[0], points[-1]]
    split = offsets.index(max(offsets))
    return _simplified(points[: split + 1], tolerance)[:-1] + _simplified(points[split:], tolerance)


def _shadow(edges, depth):
    d = ""
    for run in _runs(edges, -1, 0):
        inner = [_moved(point, -min(depth, 0.45 * _thickness(point, edges, -1))) for point in run]
        d += "M" + _text(_simplified(run, 1.5) + _simplified(inner, 0.5)[::-1]) + "Z"
    return d


def _gleam(edges, inset):
    run = max(_runs(edges, 1, 0.72), key=len, default=[])
    run = [point for point in run if _thickness(point, edges, 1) > 2.6 * inset]
    if len(run) < 5:
        return ""
    first, middle, last = (_moved(run[int(len(run) * at)], inset) for at in (0.25, 0.5, 0.75))
    control = [2 * m - (a + b) / 2 for a, m, b in zip(first, middle, last)]
    return f"M{_text([first])}Q{_text([control, last])}"


def solid(d, colour, line=LINE):
    """An outlined shape with a shadow along its lower right and a gleam at its upper left."""
    ring, area = _ring(d)
    edges, size = _edges(ring), math.sqrt(area)
    width = min(7, 2 + size / 28)
    shadow, gleam = _shadow(edges, line / 2 + size * 0.12), _gleam(edges, line / 2 + width + 2)
    return (
        path(d, colour, 0)
        + (path(shadow, shade(colour), 0) if shadow else "")
        + (stroke(gleam, mix(colour, WHITE, 0.6), width) if gleam else "")
        + stroke(d, width=line)
    )


def pair(d, colour, line=LINE):
    """A solid and its mirror image about x = 0, both lit from the same side."""
    return solid(d, colour, line) + solid(flip(d), colour, line)


def twin(d):
    """Path data for a figure together with its mirror image."""
    return d + flip(d)
