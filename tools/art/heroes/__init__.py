"""The hero: its layers, the mini-game's figures and the title art."""

from . import layers, raising, title


def make():
    layers.make()
    raising.make()
    title.make()
