"""The 96 x 96 icons. Each module draws about the origin and lists its pictures by name in `ICONS`."""

from . import buffs, controls, currencies, dress_room, menus, mini_game, modes, upgrades
from .kit import save_centred


def make():
    for module in (currencies, modes, menus, upgrades, buffs, controls, dress_room, mini_game):
        for name, art in module.ICONS.items():
            save_centred(f"icons/{name}", 96, art)
