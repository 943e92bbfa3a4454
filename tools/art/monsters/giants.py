"""The golem and the yeti."""

from draw import CREAM, GEM, GOLD, VIOLET, WHITE, path, shade, star, stroke

from . import gear, hats
from .faces import face
from .growths import antlers, bolt, crystals, flame, flower, horns, ram_horns, shard, sprout
from .paint import (
    BONE, CRIMSON, FINE, FIRE, ICE, IRON, LEAF, NIGHT, PINK, WOOD,
    Look, at, both, crease, gloss, solid, sparkles,
)


def golem(look):
    """`trim` is the glow of its core, and `own` sits on each shoulder."""
    arm = (
        solid("M66 136H96L100 176H70Z", shade(look.colour), 6)
        + solid("M64 172L98 164 114 180 112 216 98 226H70L60 208Z", look.colour)
        + crease("M80 224V208M96 224V208")
        + solid("M50 112L76 98 102 112 104 140 78 150 54 140Z", look.colour)
    )
    return (
        both(solid("M14 196H46L54 238H10Z", shade(look.colour, 0.15)))
        + solid("M-62 112L0 100 62 112 56 172 40 208H-40L-56 172Z", look.colour)
        + crease("M-42 186L-28 182-22 194M50 166L34 172 32 186", 3.5)
        + path("M-4 160L13 178-4 197-21 178Z", look.trim, FINE)
        + sparkles(WHITE, (-5, 177, 7))
        + both(at(look.own, 78, 106, 1, 12) + arm)
        + solid("M-52 90L-36 72H24L40 88 38 138 22 150H-38L-54 136Z", look.colour)
        + gloss("M-44 93L-33 81H-16M-94 116L-78 108M-104 184L-95 174", 5)
        + crease("M22 74L16 86 24 92", 3)
        + face(look.mood, -12, 110, 0.88)
        + at(look.hat, -6, 76)
    )


MOSS = path("M-40 8Q-34-10-14-8Q6-14 32-6Q46 2 42 14Q30 22 22 10Q10 18 0 8Q-12 16-22 8Q-32 16-40 8Z", LEAF, 4.5)
TURRET = solid("M-18 8V-30H-7V-21H7V-30H18V8Z", "#D9A866", FINE)
CHIMNEY = solid("M-10 4V-26H-15V-38H15V-26H10V4Z", "#D99A4A", FINE) + at(bolt(), -2, -42, 0.7)
PEDIMENT = solid("M-48 4V-12L-30-14V-26H-14V-38H14V-26H30V-14L48-12V4Z", "#D9A866", 6) + star(0, -12, 11, 5, GEM, 4, 3)
SUN = star(-6, 84, 76, 54, FIRE, 12, 6) + star(-6, 84, 58, 48, CREAM, 12, 0)

GOLEMS = (
    Look("#A5A8BD", "#9BF07A", "startled", at(sprout(), 0, -8, 0.8) + MOSS, front=at(flower(PINK), 80, 102, 0.7)),
    Look("#E8C283", GEM, "cross", PEDIMENT, own=TURRET),
    Look("#9CD8F0", WHITE, "wicked", at(crystals(ICE), 0, 0, 1.1), own=shard(WHITE)),
    Look("#7F8AAD", GOLD, "sly", hats.plumed_helmet(GOLD), own=CHIMNEY),
    Look(
        "#62527A", FIRE, "raging", at(horns(FIRE, 30), 0, 6, 1.1), own=flame(),
        front=stroke("M-100 186l12 6 4 10 12-4M72 184l14 8 10-8 8 10M24 160l4 14-6 20", FIRE, 4),
    ),
    Look(GOLD, VIOLET, "chilling", at(shard(VIOLET), 0, 6, 0.7), own=crystals(VIOLET), back=SUN),
)


def yeti(look):
    """`trim` is the colour of its skin."""
    fur = (
        "M-10 66L2 50 8 66 24 58 26 72Q54 82 60 112L72 122 64 130Q76 170 66 196L72 208 56 208Q44 228 0 226"
        "Q-44 228-56 208L-70 208-64 194Q-72 160-62 130L-70 120-58 112Q-52 74-10 66Z"
    )
    raised = "M-50 172Q-84 176-102 146L-110 146-104 132-108 116H-72Q-70 132-52 134Z"
    hanging = "M50 128Q92 132 102 176L110 190 98 188 96 200 68 198Q70 178 54 170"
    return (
        both(solid("M14 238Q10 212 36 212Q62 214 64 238Z", look.trim, 6) + crease("M38 236V229M50 236V229", 3))
        + solid(raised, look.colour)
        + at(look.held, -90, 108, 0.95, 4)
        + solid("M-106 116C-116 86-70 82-72 114Q-88 124-106 116Z", look.trim, 6)
        + crease("M-96 96V104M-85 95V103", 3)
        + solid(fur, look.colour)
        + solid("M66 190C52 230 112 232 100 186Z", look.trim, 6)
        + solid(hanging, look.colour)
        + stroke("M-32 184l8 10 8-8 8 12 8-12 8 8 8-10", shade(look.colour, 0.3), 4)
        + solid("M-50 118Q-50 94-28 96L-20 104-12 94-2 103 6 95Q32 96 32 120C36 172-54 172-50 118Z", look.trim, FINE)
        + face(look.mood, -10, 121, 0.88, 19)
        + at(look.hat, 0, 80, 1.05, 3)
    )


SNOWBALL = solid("M0-52C34-52 34-4 0-4C-34-4-34-52 0-52Z", WHITE, 6)
BELT = solid("M-64 190Q0 206 64 190L62 206Q0 222-62 206Z", NIGHT, FINE) + star(-6, 204, 17, 11, GOLD, 6, 4)

YETIS = (
    Look("#F4F7FF", "#8CCBF2", "happy", held=SNOWBALL),
    Look("#B5835A", "#F2CFA0", "cross", at(antlers(BONE, 22), 0, -4), gear.club(WOOD)),
    Look("#FFC2DC", "#B796F0", "cheeky", hats.bobble_hat(GEM), gear.pickaxe(), front=at(gear.scarf(GEM), -8, 168, 1.2)),
    Look("#C6D2E8", "#7F9BE0", "fierce", at(ram_horns("#E8C283", 26), 0, 6, 0.95), gear.hammer(), front=BELT),
    Look(
        "#E8704F", "#FFD9A8", "wicked", hats.horned_helmet(IRON), gear.axe(),
        front=at(gear.pauldron(IRON), 72, 140, 1, 30) + at(gear.buckler(), 84, 196, 1.05),
    ),
    Look(
        "#5C68B8", ICE, "raging", at(horns(WHITE, 36), 0, 10, 1.1) + at(crystals(ICE), 0, 4, 0.9),
        at(gear.trident(ICE), 0, 6),
        back=at(gear.cape(CRIMSON), 12, 130, 1.1) + at(crystals(ICE), 64, 140, 1.05, 28), front=BELT,
    ),
)
