"""Backdrops: opaque 720 x 1280 scenes in four layers (sky, far, near, ground).

A scene is a function that yields its layers from the back to the front.
"""

from draw import save

from . import arenas, countryside, halls, rooms, town, wilds, wonders, world_map
from .brush import HEIGHT, WIDTH, dice

FIELDS = (
    countryside.meadow, countryside.forest, countryside.beach, wilds.desert, wilds.snowfield,
    wilds.volcano, wilds.cave, wilds.swamp, countryside.autumn, countryside.blossom,
    wonders.ruins, wonders.sky_islands, wonders.graveyard, wonders.candy_land, wonders.undersea,
)
PLACES = (
    arenas.boss, arenas.fever, arenas.throne, arenas.hidden, halls.experience, halls.master, halls.shrine,
    rooms.shop, rooms.forge, rooms.wardrobe, rooms.room, town.garden, town.village, town.title,
)


def make():
    scenes = {f"field_{number}": scene for number, scene in enumerate(FIELDS, 1)}
    scenes |= {scene.__name__: scene for scene in PLACES} | {"map": world_map.chart}
    for name, scene in scenes.items():
        dice.seed(name)
        save(f"backdrops/{name}", WIDTH, HEIGHT, *scene())
