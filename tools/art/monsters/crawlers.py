"""The crab, the snake and the spider."""

from draw import CREAM, GEM, GOLD, VIOLET, WHITE, light, path, shade, star, stroke

from . import gear, hats
from .faces import eyes, face, mouth
from .growths import antlers, coral, crystals, feather_wing, flame, flower, horns, leaf, shard, toadstool
from .paint import (
    BONE, CRIMSON, FINE, FIRE, ICE, IRON, NIGHT, PINK, STEEL,
    Look, at, both, crease, dots, egg, gloss, limb, solid, sparkles,
)


def crab(look):
    """`trim` colours the claws."""
    claw = (
        solid("M0 4C-40 0-38-52-8-66Q-14-40 0-30Q14-40 12-58C40-40 34 2 0 4Z", look.trim)
        + gloss("M-22-36Q-24-24-18-15", 5)
    )
    legs = "M50 204Q84 196 94 232M44 214Q66 212 68 234M56 186Q86 180 86 156"
    return (
        both(limb(legs, shade(look.colour), 8))
        + solid("M-72 184L-58 168C-46 124 46 124 58 168L72 184 62 192C56 236-56 236-62 192Z", look.colour)
        + path("M-38 208Q-4 200 34 208Q0 230-38 208Z", light(look.colour, 0.6), 0)
        + dots(light(look.colour), (36, 166, 5), (46, 180, 3))
        + at(look.hat, 6, 140, 1, 5)
        + at(eyes(look.mood, 19), -10, 163, 1.05)
        + at(mouth(look.mood), -10, 190, 0.95)
        + at(claw, -84, 160, 1.1, -3)
        + at(claw, 88, 162, 0.9, 8, True)
    )


CONCH = (
    star(6, 122, 70, 52, CREAM, 10, FINE)
    + egg(6, 122, 55, 54, "#F7A8C4")
    + stroke("M8 112C22 108 18 92 4 94C-20 98-18 132 10 130C48 126 44 80 6 79C-28 80-42 110-32 136", "#B8558A", 5)
)
KEEP = (
    solid("M-42 160V92H-50V58H-30V70H-10V58H10V70H30V58H50V92H42V160Z", STEEL)
    + path("M-10 120V104Q0 88 10 104V120Z", NIGHT, 4)
    + crease("M-42 92H-22M22 92H42M22 112H38M0 56V16")
    + path("M0 16L40 26 0 40Z", CRIMSON, 4.5)
)
VOLCANO = (
    at(flame(), 0, 92, 1.2)
    + solid("M-58 166L-26 88H26L60 166Z", "#5D5078")
    + path("M-26 88H26L34 108Q24 122 16 106Q6 134-4 108Q-20 122-34 108Z", FIRE, FINE)
)

CRABS = (
    Look("#FF7A5E", "#FF7A5E", "happy", front=dots(ICE, (-26, 116, 8), (-6, 96, 5), (18, 112, 6), line=3.5)),
    Look("#F5A84E", "#FFC66E", "sleepy", back=CONCH),
    Look("#63C492", IRON, "cross", back=KEEP),
    Look(
        "#4FA8E8", STEEL, "rogue", at(hats.pirate_hat(CRIMSON), -6, -2, 1.05),
        front=at(gear.cutlass(), -86, 116, 0.95, 6),
    ),
    Look("#C9464F", "#6C5A86", "fierce", back=VOLCANO + both(at(flame(), 86, 116, 0.7))),
    Look(
        "#7D62DB", GOLD, "stormy", at(horns(GOLD, 36), -4, 8, 0.9),
        back=at(crystals(GEM), 2, 140, 1.9) + both(at(coral(PINK), 40, 110, 1.2, 24)),
    ),
)


def snake(look):
    """`own` is the tip of the tail."""
    head = "M-84 118C-84 100-72 96-68 88C-50 54 22 60 26 106C28 138-4 148-36 146C-64 146-84 138-84 118Z"
    neck = "M-6 194C44 170 14 146-8 128"
    return (
        limb("M56 216Q102 208 94 166", look.colour, 13)
        + at(look.own, 94, 164)
        + egg(4, 216, 76, 22, look.colour)
        + egg(6, 192, 56, 19, look.colour)
        + limb(neck, look.colour, 34)
        + stroke("M-14 188C22 170 6 158-14 142", look.trim, 14)
        + path("M-50 220l9-7 9 7-9 8ZM-16 226l9-7 9 7-9 8ZM18 225l9-7 9 7-9 8ZM48 218l8-7 8 7-8 8Z", look.trim, 0)
        + solid(head, look.colour)
        + dots(look.trim, (12, 102, 5), (4, 86, 4), (12, 118, 3))
        + gloss("M-54 82Q-46 74-36 73", 5)
        + face(look.mood, -38, 102, 0.9, 19)
        + path("M-44 132Q-52 152-78 148L-68 157-74 168Q-42 162-35 133Z", CRIMSON, 3.5)
        + at(look.hat, -22, 74, 0.92, 8)
    )


def _hood(colour, lining):
    outline = "M-10 62C-100 60-96 140-14 184H18C88 140 80 60-10 62Z"
    return solid(outline, colour) + stroke("M36 100H52M34 122H52M28 144H40M-52 152H-30", lining, 7)


RATTLE = dots("#F0CE7A", (0, -30, 7), (0, -18, 10), (0, -3, 12), line=4.5)
FRILL = star(-18, 106, 78, 58, PINK, 11, 6)

SNAKES = (
    Look("#8CD456", "#F4F7B0", "happy", at(leaf(), 0, -4, 0.8, 40)),
    Look("#DDA75E", "#FFF0C8", "sly", hats.straw_hat(), own=RATTLE),
    Look("#45BFD6", "#D9FBFF", "fierce", own=at(feather_wing(PINK), -8, -2, 0.6, -52), back=FRILL),
    Look(
        "#E8584C", "#FFD27A", "cross", at(horns(BONE, 22), 0, 6), own=at(flame(), 0, 2, 0.85),
        back=path("M16 84L50 80 30 106 58 116 32 134 62 150 36 164 66 182 30 190Z", NIGHT, 6),
    ),
    Look("#9564DB", "#F7D98A", "sly", hats.turban(GOLD), own=at(shard(GEM), 0, 4, 0.8), back=_hood("#7446B8", GOLD)),
    Look(
        "#F2F0FF", GOLD, "stormy", at(antlers(GOLD, 18), 0, -2, 1.05),
        own=dots(GEM, (0, -14, 16), line=FINE) + sparkles(WHITE, (-4, -18, 8)),
        back=at(feather_wing(GEM), -52, 104, 0.85, 4, True) + at(feather_wing(GEM), 22, 126, 1.25, -10)
        + path("M-6 72L30 60 24 84 50 90 34 110 54 128 32 136 50 160 28 164 0 150Z", GOLD, FINE),
    ),
)


def spider(look):
    """`own` marks the abdomen."""
    legs = "M30 184Q76 110 97 160L110 214M34 194Q72 150 84 192L92 234M30 204Q54 186 60 210L62 236"
    return (
        egg(24, 126, 58, 54, look.trim)
        + gloss("M-14 102Q-6 86 10 83")
        + at(look.own, 32, 116)
        + both(limb(legs, shade(look.colour, 0.15), 7))
        + dots(look.trim, (-96, 156, 7), (96, 156, 7), (-83, 188, 6), (83, 188, 6), line=4)
        + path("M-36 212Q-38 230-24 236L-20 216ZM12 212Q14 230 0 236L-4 216Z", BONE, 4.5)
        + egg(-10, 180, 50, 42, look.colour)
        + dots(WHITE, (-26, 153, 5), (-6, 152, 5), line=3)
        + face(look.mood, -15, 178, 0.88)
        + at(look.hat, -10, 142, 0.85, -6)
    )


WEB = stroke("M0-30V30M-28-14L28 14M-28 14L28-14M0-22L20-10V10L0 22-20 10V-10Z", CREAM, 3)
KEY = limb("M0 0V-22", GOLD, 6) + both(dots(GOLD, (15, -32, 13), line=FINE) + dots(NIGHT, (15, -32, 4)))
RIVETS = crease("M-30-40Q4-10 2 40M4-42Q36-20 36 28") + dots(CREAM, (-8, -28, 3), (8, -4, 3), (14, 20, 3), (38, -10, 3))

SPIDERS = (
    Look(
        "#8E7CC9", "#B9A5F0", "startled",
        own=dots(CREAM, (0, -14, 9), (24, 4, 7), (2, 12, 5)) + at(hats.bow(PINK), 14, -40, 1, 20),
    ),
    Look(
        "#A87A52", "#8CCB5C", "cheeky",
        own=at(toadstool(CRIMSON), -8, -38, 1.2, -6) + at(toadstool(GOLD), 32, -24, 0.9, 36)
        + at(flower(WHITE), 10, 0, 0.7),
    ),
    Look("#6E679E", FIRE, "wicked", hats.wizard_hat("#7B45C4"), own=at(WEB, 12, -2)),
    Look(STEEL, "#D99A4A", "cross", at(hats.goggles(), 0, 10), own=RIVETS, back=at(KEY, 44, 78, 1.1, 20)),
    Look(
        "#4E9FD9", "#3F5AB0", "fierce", at(horns(ICE, 30), 0, 14), own=sparkles(ICE, (10, -4, 20)),
        back=at(crystals(ICE), 24, 84, 1.3) + at(shard(ICE), 66, 102, 0.95, 52) + at(shard(ICE), -18, 104, 0.85, -50),
    ),
    Look(
        "#C93B62", NIGHT, "venomous", hats.tiara(VIOLET), own=star(14, -6, 22, 9, CRIMSON, 4, 3),
        back=star(24, 120, 90, 54, GOLD, 9, 6) + at(flame(VIOLET, WHITE), -84, 106, 0.8),
    ),
)
