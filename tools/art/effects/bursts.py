"""Hits, deaths and the meteor's explosion."""

import random

from draw import CREAM, GEM, GOLD, INK, VIOLET, WHITE, circle, group, light, stroke
from icons.kit import AMBER, ORANGE, PINK, STONE, YELLOW, polar, put, shadow, solid, twinkle
from icons.props import COIN, STAR

from .shapes import around, flash, halo, layered, shard


def _hit(points, colours, edge, seed):
    sparks = around(points, lambda i: shard(34, 61 - i % 2 * 7, 3.5, colours[1]), 180 / points)
    return halo(60, colours[0], 0.7) + sparks + layered(flash(points, 58, 10 + points * 0.6, seed), colours, edge, 3)


def _puffs(count, distance, radius, seed):
    dice = random.Random(seed)
    return [
        (*polar(distance * dice.uniform(0.9, 1.05), 360 * i / count + seed), radius * dice.uniform(0.8, 1.1))
        for i in range(count)
    ]


def _cloud(puffs, colour):
    """Round puffs under one outline."""
    edge = "".join(circle(x, y, r + 5, INK, 0) for x, y, r in puffs)
    lit = (circle(x, y, r, shadow(colour), 0) + circle(x - r / 10, y - r / 8, r * 0.84, colour, 0) for x, y, r in puffs)
    return edge + "".join(lit)


def _loot(count, distance, start):
    """Coins and stars in turn, flying outwards."""
    return "".join(
        put(STAR if i % 2 else COIN, *polar(distance - i % 3 * 5, start + 360 * i / count), 0.46 - i % 3 * 0.04, 25 * i)
        for i in range(count)
    )


def _poof():
    puffs = (38, 38, 32), (-14, 50, 26), (-50, 24, 34), (58, -4, 25), (28, -40, 37), (-30, -36, 30), (2, 2, 40)
    curls = stroke("M-52 14C-68 12 -68 38 -50 38M20 -48C24 -66 50 -58 44 -40M30 46C36 58 54 52 52 38", STONE, 4)
    streaks = around(8, lambda i: shard(84, 122, 5, WHITE), 37)
    return streaks + _cloud(puffs, CREAM) + curls + _loot(8, 103, 14)


def _star_burst():
    sparks = around(6, lambda i: twinkle(0, -108, 14, (GEM, PINK)[i % 2], 2.5), 50)
    blast = layered(flash(12, 104, 40, 5), (ORANGE, YELLOW, WHITE), INK, 5)
    return halo(126, YELLOW) + blast + sparks + _loot(6, 102, 20)


def _scatter():
    wisp = _cloud(((0, -54, 11), (-15, -76, 15), (16, -74, 13), (2, -88, 20)), light(VIOLET, 0.55))
    pop = layered(flash(10, 62, 20, 9), (VIOLET, CREAM, WHITE), INK, 4)
    return halo(120, WHITE) + around(5, lambda i: wisp, 10) + pop + _loot(5, 98, 46)


def _impact():
    rock = solid("M-9 -7L3 -11 11 -2 6 9 -8 8Z", STONE, 3.5)
    return (
        halo(127, ORANGE, 1)
        + _cloud(_puffs(9, 68, 31, 4), "#FF7A45")
        + layered(flash(16, 123, 52, 2), (ORANGE, GOLD, YELLOW, WHITE), "#B8302E")
        + around(8, lambda i: group(rock, y=-108 + i % 2 * 6, turn=70 * i, scale=1.25 - i % 3 * 0.2), 22)
    )


EFFECTS = {
    "hit_1": (128, _hit(8, (YELLOW, CREAM, WHITE), AMBER, 1)),
    "hit_2": (128, _hit(10, ("#FF7A45", YELLOW, WHITE), "#B8302E", 2)),
    "hit_3": (128, _hit(12, (GEM, light(GEM, 0.6), WHITE), "#2F6FD0", 3)),
    "death_1": (256, _poof()),
    "death_2": (256, _star_burst()),
    "death_3": (256, _scatter()),
    "impact": (256, _impact()),
}
