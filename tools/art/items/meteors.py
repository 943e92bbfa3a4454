"""The meteor in its three ranks: enshrined as a relic, and in flight."""

from draw import GEM, GOLD, VIOLET, WHITE, circle, ground_shadow, group, light, path, shade, stroke

from .props import BLUE, CRIMSON, ICE, IRON, NIGHT, ORANGE, PINK, PURPLE, STEEL, STONE, YELLOW
from .props import bead, gem, glow, sparkle
from .shapes import burst, pair, solid, twin, whole

# rock, fire, inner fire, pedestal
RANKS = (("#9A6F62", ORANGE, YELLOW, STONE), (IRON, BLUE, GEM, STEEL), (NIGHT, PURPLE, PINK, GOLD))

_BOULDER = "M-38 -14L-22 -35L6 -41L32 -27L41 0L31 28L4 41L-24 33L-40 12Z"
_TRAIL = (
    "M0 48C-48 48 -58 0 -44 -54L-32 -38Q-36 -72 -22 -102L-14 -80Q-12 -112 2 -138Q8 -104 16 -86L26 -108"
    "Q36 -72 33 -44L44 -62C60 0 48 48 0 48Z"
)
_BLAZE = "M0 52C-62 52 -70 -6 -54 -58L-38 -42Q-34 -82 6 -108Q6 -76 26 -54L46 -74C72 -14 66 52 0 52Z"


def _rock(rank):
    """The stone itself, about the origin: cratered, then veined with crystal, then crowned with a star."""
    colour = RANKS[rank][0]
    stone = solid(_BOULDER, colour, 6)
    if rank == 0:
        craters = ((-14, 8, 11), (14, -16, 8), (14, 19, 6))
        return stone + "".join(circle(x, y, r, shade(colour, 0.5), 3, ink=light(colour)) for x, y, r in craters)
    if rank == 1:
        veins = stroke("M0 0L-16 -10L-20 -28M0 0L20 -8L28 -22M0 0L2 20L18 30M2 20L-20 26", GEM, 4)
        return stone + veins + gem(0, 2, 16, GEM)
    heart = solid(burst(0, 1, 32, 16, 5), YELLOW, 4) + bead(0, 1, 8, CRIMSON, 3)
    return stone + heart


def meteor(rank):
    _, fire, inner, _ = RANKS[rank]
    size = 0.9 + 0.07 * rank
    trail = group(
        path(_TRAIL, fire, 6),
        group(path(_TRAIL, inner, 0), scale=0.78),
        group(path(_TRAIL, light(inner, 0.8), 0), scale=0.55),
        turn=-45,
    )
    sparks = ((-36, -92, 8), (-94, -30, 7), (6, -74, 10), (-72, 12, 9), (-62, -102, 6), (-104, -58, 6))
    return group(
        glow(0, 0, 63, inner),
        group(trail, group(_rock(rank), scale=0.84), scale=size),
        *(sparkle(x, y, r, inner) for x, y, r in sparks[: 2 * rank + 2]),
        x=128, y=128,
    )


def _pedestal(rank):
    _, fire, inner, colour = RANKS[rank]
    return (
        solid(whole("M0 64L28 64Q22 88 36 102L0 102"), colour)
        + solid(whole(f"M0 98L{50 + 6 * rank} 98L{58 + 8 * rank} 118L0 118"), colour)
        + (pair("M40 58Q62 50 58 24Q82 52 52 70Z", GOLD, 6) if rank else "")
        + solid(whole("M0 54L54 54L44 74L0 74"), colour)
        + (gem(0, 84, 15, inner) if rank else stroke("M-8 82L0 90L8 82", fire, 4))
    )


def relic(rank):
    _, fire, inner, _ = RANKS[rank]
    wings = pair("M36 20Q84 40 94 8L80 4Q108 -4 112 -30L94 -26Q118 -48 112 -80Q84 -44 36 -40Z", WHITE)
    halo = circle(0, -32, 74, "none", 17) + circle(0, -32, 74, "none", 8, ink=GOLD)
    flanks = (
        "",
        pair("M44 14L82 -14L98 -62L56 -42Z", ICE, 6) + gem(-92, 22, 14, GEM) + gem(92, 22, 14, GEM),
        halo + wings + stroke(twin("M66 0L80 4M72 -24L94 -26"), VIOLET, 4),
    )
    sparks = ((-78, -98, 11), (80, -100, 13), (96, 72, 11), (-96, 70, 13))
    picture = group(
        glow(0, -10, 84 + 14 * rank, inner),
        flanks[rank],
        group(path(_BLAZE, fire, 6), group(path(_BLAZE, inner, 0), scale=0.82), y=-6, scale=0.9 + 0.04 * rank),
        _pedestal(rank),
        group(_rock(rank), y=-6, scale=0.92),
        *(sparkle(x, y, r) for x, y, r in sparks[: 2 * rank + 1]),
        x=128, y=122,
    )
    return ground_shadow(128, 240, 84), picture
