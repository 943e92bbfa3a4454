"""The monsters of the hunting grounds: 18 species in 6 ranks, and the experience monster.

Figures are drawn with x = 0 at their middle and the ground at y = 238, facing left.
"""

from draw import ground_shadow, group, save

from . import beasts, crawlers, experience, flyers, giants, jellies, plants, spooks
from .paint import shading

SIZE = 256
GROUND = 238
RANK_SCALES = (0.92, 0.94, 0.96, 0.98, 1, 1)

# How a species is drawn, its look at each rank and the radius of its shadow, in the order they are met.
SPECIES = (
    (jellies.slime, jellies.SLIMES, 98),
    (plants.mushroom, plants.MUSHROOMS, 70),
    (flyers.bat, flyers.BATS, 52),
    (beasts.boar, beasts.BOARS, 94),
    (plants.cactus, plants.CACTI, 66),
    (crawlers.crab, crawlers.CRABS, 98),
    (spooks.ghost, spooks.GHOSTS, 54),
    (flyers.bee, flyers.BEES, 56),
    (giants.golem, giants.GOLEMS, 98),
    (crawlers.snake, crawlers.SNAKES, 92),
    (crawlers.spider, crawlers.SPIDERS, 98),
    (flyers.owl, flyers.OWLS, 68),
    (plants.stump, plants.STUMPS, 98),
    (jellies.jellyfish, jellies.JELLYFISH, 54),
    (spooks.skeleton, spooks.SKELETONS, 62),
    (giants.yeti, giants.YETIS, 92),
    (spooks.mimic, spooks.MIMICS, 96),
    (beasts.dragon, beasts.DRAGONS, 84),
)


def _write(name, figure, shadow, scale=1):
    standing = group(ground_shadow(0, GROUND, shadow), figure, x=SIZE / 2, y=GROUND * (1 - scale), scale=scale)
    save(f"monsters/{name}", SIZE, SIZE, shading(figure), standing)


def make():
    for place, (draw, looks, shadow) in enumerate(SPECIES):
        for rank, look in enumerate(looks):
            figure = look.back + draw(look) + look.front
            _write(f"monster_{rank * len(SPECIES) + place + 1}", figure, shadow, RANK_SCALES[rank])
    _write("experience", experience.figure(), 56)
