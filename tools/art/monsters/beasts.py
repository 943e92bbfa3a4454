"""The boar and the dragon."""

from draw import CREAM, GEM, GOLD, INK, VIOLET, WHITE, ellipse, path, rect, shade, star, stroke

from . import gear, hats
from .faces import eyes, mouth
from .growths import antlers, bat_wing, bolt, crystals, feather_wing, flame, flower, horns, leaf, ram_horns, shard
from .paint import (
    BONE, CRIMSON, FINE, FIRE, ICE, IRON, LEAF, NIGHT, PINK, STEEL, WOOD,
    Look, at, crease, dots, egg, gloss, limb, solid, sparkles,
)


def boar(look):
    """`trim` colours the mane, `own` is a tusk and `held` is carried on the back."""
    body = "M-84 170C-84 116-40 104 4 106C64 106 94 130 94 168C94 208 56 216 0 216C-50 216-84 210-84 170Z"
    mane = "M-46 116L-40 84-20 98-6 74 10 94 30 78 38 100 62 92 64 114 86 116 80 146Z"
    return (
        limb("M88 160Q112 156 106 140Q98 134 98 146", look.colour, 3)
        + limb("M-44 204L-50 228M42 204L38 228", shade(look.colour), 16)
        + solid(mane, look.trim, 6)
        + limb("M-12 204L-14 229M68 196L74 229", look.colour, 18)
        + crease("M-22 234H-6M66 234H82M-57 233H-43M31 233H45", 9)
        + solid("M-66 130Q-84 112-76 92Q-52 96-44 116Z", look.colour, 6)
        + solid(body, look.colour)
        + stroke("M42 132Q52 146 50 160M62 140Q70 150 68 162", look.trim, 6)
        + at(look.held, 46, 124)
        + solid("M-8 124Q-4 98 22 92Q30 118 14 136", look.colour, 6)
        + path("M4 122Q6 110 16 104Q18 116 12 124Z", PINK, 0)
        + at(eyes(look.mood, 19), -44, 145, 0.98)
        + crease("M-62 203Q-42 208-28 194", 5)
        + at(look.own, -92, 194, 0.95)
        + egg(-72, 180, 28, 19, "#FFA9A0", 6)
        + crease("M-82 176V184M-65 176V184", 7)
        + at(look.own, -30, 198, 1, 8, True)
        + at(look.hat, -36, 116, 0.88, -8)
    )


def _tusk(colour, scale):
    return at(path("M9 2C-12 12-28-12-14-42Q-10-18 9-14Z", colour, 4.5), 0, 0, scale)


def _barding(cloth):
    return solid("M-24-18Q14-20 40 8L44 54 28 46 12 60-4 48-20 56Z", cloth, 6) + star(10, 20, 14, 6, GOLD, 4, 3)


KEG = rect(-24, -54, 58, 48, 14, WOOD, 6) + stroke("M-8-50V-10M18-50V-10", STEEL, 5)

BOARS = (
    Look("#CC9260", "#8A5A3C", "happy", own=_tusk(BONE, 0.75)),
    Look("#DCEBFA", "#7FB8E8", "sly", "", at(crystals(ICE), 0, -8, 1.4, 14), _tusk(ICE, 1.1)),
    Look("#8F7A78", LEAF, "cross", at(flower(GOLD), 0, -8, 0.7), _barding("#4FA36B") + KEG, _tusk(BONE, 0.95)),
    Look(
        "#9A6650", NIGHT, "wicked", hats.spiked_helmet(STEEL), _barding(STEEL), _tusk(STEEL, 1),
        back=limb("M56 110V30", WOOD, 3) + solid("M58 28H112L98 46 112 64H58Z", CRIMSON, FINE),
    ),
    Look(
        "#6A5680", FIRE, "raging", at(horns(CRIMSON, 22), 0, 4), own=_tusk(GOLD, 1.1),
        back=at(flame(), 8, 112, 1.55, 8) + at(flame(), 64, 128, 1.15, 26),
    ),
    Look(
        "#F2BE4B", WHITE, "chilling", hats.plumed_helmet(GEM, WHITE),
        _barding(CRIMSON) + at(feather_wing(WHITE), -6, -12, 1.1, -16),
        _tusk(WHITE, 1.25), back=at(feather_wing(CREAM), 4, 108, 1, -40),
    ),
)


def dragon(look):
    """`own` is the wing and `held` the tip of the tail."""
    head = "M-58 84C-44 50 24 52 28 100C30 134 0 146-40 146C-76 146-98 140-98 118C-98 98-76 98-64 98Z"
    return (
        at(look.own, 32, 140, 1, -14)
        + at(look.held, 100, 184, 1, 8)
        + path("M20 88L44 92 28 110 46 124 24 134ZM44 166L66 168 56 184 74 194 54 204Z", look.trim, FINE)
        + solid("M40 190Q84 216 94 178H106C110 232 60 238 30 224Z", look.colour, 6)
        + limb("M-30 166L-58 172", shade(look.colour, 0.15), 11)
        + solid("M-60 238Q-60 216-30 214L-14 238Z", shade(look.colour, 0.15), 6)
        + solid("M-28 134C-60 180-52 230 4 230C66 230 62 170 18 130Z", look.colour)
        + path("M-26 148C-48 184-42 222-8 224C16 216 12 170-2 148Z", look.trim, 0)
        + stroke("M-32 170H2M-36 188H6M-32 206H4", shade(look.trim), 3)
        + solid("M18 198C34 180 62 200 52 238H2Q2 222 20 220", look.colour, 6)
        + crease("M14 236V231M26 236V231M30 162Q4 160 2 174Q8 184 32 178", 4.5)
        + at(look.hat, -14, 70, 1, 8)
        + solid(head, look.colour)
        + gloss("M-44 76Q-36 69-26 68M-90 112L-84 107", 5)
        + ellipse(-78, 114, 3, 4, INK, 0)
        + at(eyes(look.mood, 19), -28, 96, 0.92)
        + at(mouth(look.mood), -54, 125, 0.85)
    )


SPADE = path("M0 4L-16-6 0-34 16-6Z", CRIMSON, FINE)
EGGSHELL = solid("M-58 194L-44 208-28 194-12 210 6 194 22 210 40 194 54 206 64 190C70 250-66 254-58 194Z", CREAM, 6)

DRAGONS = (
    Look(
        "#5FCFB0", "#FFF0B8", "startled", at(horns(BONE, 30), 0, 2, 0.65), own=at(bat_wing("#FFB86B"), 0, 6, 0.65),
        front=EGGSHELL + dots("#5FCFB0", (-26, 220, 6), (30, 222, 5)),
    ),
    Look(
        "#7DBF4F", "#F0E6A0", "sly", antlers(WOOD, 16), leaf(), feather_wing(LEAF), front=at(flower(PINK), 14, 72, 0.7),
    ),
    Look(
        "#78BEF5", WHITE, "cross", at(crystals(ICE), 0, 0, 1.1), at(shard(ICE), 0, 2, 0.8), bat_wing(ICE),
        front=sparkles(WHITE, (-106, 156, 11), (-88, 184, 7)),
    ),
    Look(
        "#F7CB45", CREAM, "wicked", at(bolt(VIOLET), -22, 0, 1.1, -16) + at(bolt(VIOLET), 14, 0, 1.1, 14),
        at(bolt(VIOLET), 0, 2, 0.8, -14), bat_wing("#7B55CF"), front=at(gear.scarf(NIGHT), -6, 152, 0.85),
    ),
    Look(
        "#EB5548", "#FFD27A", "fierce", at(ram_horns(BONE, 18), 4, 4, 1.05), star(0, -12, 19, 12, IRON, 7, FINE),
        at(bat_wing(NIGHT), -4, -8, 1.15), front=at(flame(), -72, 144, 0.9, -148),
    ),
    Look(
        "#574A9A", GOLD, "raging", at(horns(BONE, 34), 0, 6, 1.05), SPADE, at(bat_wing(CRIMSON), -4, -4, 1.18),
        back=at(bat_wing(CRIMSON), -36, 96, 1, 14, True),
        front=at(hats.crown(GEM), -14, 64, 0.9, 8) + at(flame(VIOLET, WHITE), -72, 144, 0.9, -148),
    ),
)
