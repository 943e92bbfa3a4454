"""Things to own: boss trophies, potions, properties, the meteor relic and its meteors."""

from draw import group, save

from .meteors import RANKS, meteor, relic
from .potions import POTIONS, potion
from .properties import PROPERTIES
from .trophies import TROPHIES


def _save_icon(name, parts):
    """Icons are drawn about their centre."""
    save(f"items/{name}", 128, 128, group(*parts, x=64, y=64))


def make():
    for number, trophy in enumerate(TROPHIES, 1):
        _save_icon(f"boss_object_{number}", trophy())
    for number, building in enumerate(PROPERTIES, 1):
        _save_icon(f"idle_{number}", building())
    for name, recipe in POTIONS.items():
        _save_icon(f"potion_{name}", potion(*recipe))
    for rank in range(len(RANKS)):
        save(f"items/relic_{rank + 1}", 256, 256, *relic(rank))
        save(f"items/meteor_{rank + 1}", 192, 192, meteor(rank))
