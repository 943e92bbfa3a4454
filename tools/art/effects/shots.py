"""Shots, all flying to the right."""

from draw import CREAM, GEM, GOLD, VIOLET, WHITE, circle, group, light, path
from icons.kit import AMBER, PINK, PURPLE, YELLOW, twinkle

from .shapes import halo, shard


def _pellet():
    comet = "M12 -14C31 -14 31 14 12 14Q-4 14 -22 10L-12 6 -28 0 -12 -6 -22 -10Q-4 -14 12 -14Z"
    core = group(path(comet, light(GEM, 0.6), 0), x=5, scale=0.66) + circle(14, 0, 7, WHITE, 0)
    return halo(31, GEM) + path(comet, GEM, 2.5, ink="#2F6FD0") + core


def _sword_wave():
    streaks = "".join(
        group(shard(0, length, 4, YELLOW), x=x, y=y, turn=90)
        for x, y, length in ((-54, -42, 66), (-74, -15, 96), (-64, 14, 86), (-58, 42, 70))
    )
    wave = path("M-26 -73C98 -56 98 56 -26 73C40 38 40 -38 -26 -73Z", GOLD, 4, ink=AMBER)
    edge = path("M-4 -64C86 -42 86 42 -4 64C58 34 58 -34 -4 -64Z", WHITE, 0)
    return halo(79, GOLD) + streaks + wave + edge + twinkle(-24, -28, 9, CREAM, 0) + twinkle(-10, 28, 11, CREAM, 0)


def _fire_slash():
    fire = (
        "M-28 -58C84 -54 84 54 -28 58Q-10 50 -4 41Q-24 44 -44 32Q-16 30 -4 17Q-32 18 -57 0"
        "Q-24 2 -2 -13Q-24 -16 -42 -31Q-18 -28 -2 -37Q-10 -50 -28 -58Z"
    )
    return (
        halo(63, VIOLET)
        + path(fire, PURPLE, 3.5, ink="#4A2A99")
        + group(path(fire, VIOLET, 0), x=11, scale=0.76)
        + path("M6 -44C64 -28 64 28 6 44C40 22 40 -22 6 -44Z", CREAM, 0)
        + twinkle(-46, -48, 8, PINK, 0)
        + twinkle(-48, 48, 7, PINK, 0)
    )


EFFECTS = {
    "bullet": (64, _pellet()),
    "master_bullet": (160, _sword_wave()),
    "share_shot": (128, _fire_slash()),
}
