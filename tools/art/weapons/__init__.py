"""Swords and axes. Each points straight up, with its grip at `parts.GRIP`."""

from draw import save

from .axes import AXES, axe
from .swords import SWORDS, sword


def make():
    for name, table, weapon in (("sword", SWORDS, sword), ("axe", AXES, axe)):
        for level in range(1, len(table) + 1):
            save(f"weapons/{name}_{level}", 160, 320, weapon(level))
