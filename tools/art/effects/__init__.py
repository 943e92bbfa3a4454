"""Sparks, bursts, lights and shots. All are square and centred, for the game to scale, spin and fade."""

from icons.kit import save_centred

from . import bursts, lights, rewards, shots


def make():
    for module in (bursts, lights, rewards, shots):
        for name, (size, art) in module.EFFECTS.items():
            save_centred(f"effects/{name}", size, art)
