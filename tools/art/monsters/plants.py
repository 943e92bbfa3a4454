"""The mushroom, the cactus and the tree stump."""

from draw import CREAM, GEM, GOLD, VIOLET, WHITE, ellipse, light, path, shade, stroke

from . import gear, hats
from .faces import face
from .growths import antlers, crystals, flame, flower, horns, leaf, shard, sprout, toadstool
from .paint import (
    BONE, CRIMSON, FINE, FIRE, ICE, IRON, LEAF, NIGHT, PINK,
    Look, at, both, crease, dots, egg, gloss, limb, solid, sparkles,
)

BRIM = "Q80 134 56 130Q0 118-56 130Q-80 134-86 122Z"
BELL_CAP = "M-86 122C-66 100-62 48 0 48C62 48 66 100 86 122" + BRIM
FLAT_CAP = "M-100 116C-84 52 84 52 100 116Q94 132 60 128Q0 118-60 128Q-94 132-100 116Z"
POINTED_CAP = "M-86 122C-46 100-44 28 14 22Q52 20 66 54Q44 44 36 56C44 90 64 106 86 122" + BRIM
OOZING_CAP = (
    "M-86 116C-92 36 92 36 86 116V140Q76 154 68 140V130Q56 120 52 134Q42 142 36 128Q0 118-50 128"
    "Q-58 126-60 146Q-70 158-76 144V130Q-86 128-86 116Z"
)
FRILLED_CAP = (
    "M-100 104Q-72 104-60 78C-40 46 40 46 60 78Q72 104 100 104Q100 128 74 124Q60 138 40 126"
    "Q0 118-40 126Q-60 138-74 124Q-100 128-100 104Z"
)


def mushroom(look):
    """`own` is the outline of the cap."""
    skin = "#FCEBCB"
    return (
        both(egg(26, 229, 20, 10, shade(look.colour), 6))
        + limb("M42 180L64 196", skin, 11)
        + egg(0, 130, 66, 15, "#DDB892", 6)
        + solid("M-38 124C-62 190-58 228 0 228C58 228 62 190 38 124Z", skin)
        + face(look.mood, -9, 166, 0.95)
        + solid(look.own, look.colour)
        + dots(look.trim, (-40, 102, 11), (2, 86, 14), (42, 104, 10), (-12, 111, 4))
        + gloss("M-36 81Q-30 73-22 72", 6)
        + at(look.hat, 0, 62)
        + at(look.held, -78, 198, 0.92, -8)
        + limb("M-50 190L-78 196" if look.held else "M-50 190L-66 182", skin, 11)
    )


MUSHROOMS = (
    Look("#E8697A", "#FFD9A8", "startled", at(leaf(), 6, -10, 0.8, 50), own=BELL_CAP),
    Look("#B9804F", "#EBC791", "cross", at(toadstool(FIRE), 36, 14, 1, 20), gear.club(), FLAT_CAP),
    Look("#5C7CEB", GOLD, "sly", "", gear.staff(), POINTED_CAP, front=sparkles(GOLD, (84, 84, 11), (96, 164, 8))),
    Look(
        "#9B5BD8", "#B8F56A", "wicked", at(toadstool("#B8F56A"), -34, 6, 1, -24) + at(toadstool(PINK), 24, 0, 1.25, 16),
        own=OOZING_CAP, front=dots("#B8F56A", (-102, 70, 8), (100, 62, 6), (-72, 176, 5), (104, 172, 8), line=3.5),
    ),
    Look(
        "#3EC2B4", "#D8FFF4", "fierce", at(horns(BONE, 52), 0, 24) + at(crystals(ICE), 0, 8), gear.axe(), FLAT_CAP,
        front=at(gear.buckler(), 66, 196),
    ),
    Look(
        "#C22F55", GOLD, "proud", hats.crown(GEM), gear.sword(GOLD), FRILLED_CAP,
        back=at(gear.cape(NIGHT), 8, 140, 1.05), front=at(gear.moustache(WHITE), -10, 188, 0.95),
    ),
)


def cactus(look):
    """`own` grows on the raised right arm."""
    needles = "M-34 90l-11-8M34 90l11-8M42 112l10-2M-42 110l-10-2M90 128l11-2M86 160l10 7M-78 186l-7 9"
    return (
        crease(needles)
        + at(look.own, 76, 104)
        + limb("M30 160H56Q76 160 76 140V112", look.colour, 22)
        + at(look.held, -82, 138, 1, -8)
        + limb("M-30 176H-58Q-78 176-78 156V140", look.colour, 22)
        + gloss("M-83 140V156M71 112V134", 4)
        + solid("M-42 214V116C-42 54 42 54 42 116V214Z", look.colour)
        + stroke("M-20 178V204M2 180V204M24 170V204M0 78V98M20 84L24 100", shade(look.colour, 0.4), 4)
        + gloss("M-30 100Q-27 86-16 81", 6)
        + face(look.mood, -6, 128, 0.9, 19)
        + solid("M-44 212L-37 238H37L44 212Z", look.trim)
        + solid("M-51 198H51V215H-51Z", look.trim, 6)
        + stroke("M-30 229l10-5 10 5 10-5 10 5 10-5 10 5", CREAM, 3)
        + at(look.hat, 0, 84, 1, 5)
    )


PADS = egg(-12, -22, 11, 16, LEAF, FINE) + egg(16, -18, 13, 17, LEAF, FINE) + dots(CRIMSON, (20, -40, 7), line=4)

CACTI = (
    Look("#66C76A", "#DE8455", "cheeky", at(flower(PINK), 12, -18, 1.15)),
    Look("#9CCB4E", "#B07844", "sly", hats.ranger_hat("#D09A58"), front=at(gear.scarf(CRIMSON), 0, 180, 1.05)),
    Look(
        "#43B896", "#5C7CEB", "wicked", at(hats.headband(GOLD), -2, 14, 0.92), gear.cutlass(), PADS,
    ),
    Look(
        "#8ED8EC", "#7F8FD8", "cross", hats.bobble_hat(CRIMSON), gear.spear(ICE), at(crystals(ICE), 0, -2, 0.8),
        front=sparkles(WHITE, (-100, 206, 9), (94, 196, 11)),
    ),
    Look(
        "#D9605A", IRON, "fierce", hats.spiked_helmet(), gear.club(IRON), at(flame(), 0, -6, 0.9),
        front=at(gear.shield(NIGHT), 66, 180, 0.95, 8),
    ),
    Look(
        "#2F9E68", GOLD, "raging", at(flower(PINK), 0, -10, 1.1), gear.staff(FIRE), at(flower(CRIMSON), 2, -16, 1.1),
        back=at(gear.cape(CRIMSON), 4, 140)
        + at(both(path("M0 0L14-84 28-52 54-66 48-34 66-24 40 10Z", FIRE, 6)), 0, 108),
    ),
)


def stump(look):
    """`own` grows on the right branch."""
    trunk = (
        "M-56 104C-52 150-54 196-72 216Q-92 224-90 236H-50L-36 226-22 239H16L30 226 48 237H92Q92 222 74 216"
        "C54 196 52 150 56 104Z"
    )
    return (
        limb("M46 168Q86 166 88 126M78 156L104 152", look.colour, 11)
        + at(look.own, 88, 124)
        + at(look.held, -90, 160, 1, -4)
        + limb("M-46 182Q-82 186-90 160M-80 178L-100 186", look.colour, 11)
        + solid(trunk, look.colour)
        + stroke("M38 128V156M44 178Q44 198 54 214M-44 196L-54 218M16 206V226M-14 214V226", shade(look.colour, 0.5), 4)
        + ellipse(0, 104, 56, 18, light(look.colour, 0.6))
        + stroke("M-6 104H10C24 98-26 94-34 103C-30 116 44 114 38 100", look.colour, 3)
        + path("M14 121Q42 118 56 106C66 120 60 138 50 134Q42 150 32 134Q16 138 14 121Z", look.trim, 4.5)
        + face(look.mood, -11, 158, 1.05)
        + at(look.hat, 0, 102)
    )


def _canopy(colour, fruit):
    crown = (
        "M-62-26C-96-30-88-70-58-66C-54-94-18-96-6-84C14-100 50-92 54-68C88-72 94-28 62-26"
        "Q40-10 18-24Q0-14-18-24Q-40-10-62-26Z"
    )
    fruits = dots(fruit, (-52, -46, 7), (-16, -64, 7), (18, -44, 7), (54, -48, 6), line=3.5)
    return (
        limb("M-22 0L-30-28M20 0L28-28", "#8A5A3C", 9) + solid(crown, colour) + fruits
        + gloss("M-44-70Q-38-80-26-80", 5)
    )


STUMPS = (
    Look("#B98250", LEAF, "sleepy", at(sprout(), -4, 0, 1.2), own=at(leaf(), 0, 0, 0.8, 14)),
    Look(
        "#9A6A4A", "#A5D24F", "cross", at(toadstool(CRIMSON), -20, 2, 1.4, -10) + at(toadstool(GOLD), 26, 2, 1, 14),
        gear.axe(), front=at(toadstool(CRIMSON), 72, 228, 0.8, 14),
    ),
    Look("#DDC9B4", LEAF, "happy", _canopy("#FFB3D1", WHITE), own=at(flower(PINK), 0, -4, 0.8)),
    Look(
        "#7A5560", FIRE, "raging", at(flame(), 0, 2, 1.5), gear.hammer(), at(flame(), 0, 2, 0.7),
        front=stroke("M-40 228l8-14-6-10M36 222l-6-14 8-12-4-12", GOLD, 4),
    ),
    Look(
        "#8577AD", "#7DF3C0", "venomous", at(antlers("#8577AD", 24), 0, 0, 1.4),
        at(gear.lantern("#7DF3C0"), -6, 20, 0.9),
        at(shard(VIOLET), 0, 4, 0.7),
    ),
    Look(
        "#96613F", "#3FAE72", "proud", _canopy("#3FAE72", GOLD), gear.staff("#B8F56A"), at(crystals(GOLD), 0, 2, 0.7),
        front=at(gear.beard("#CFEBB5"), -12, 188, 0.9) + at(gear.moustache("#CFEBB5"), -12, 186, 1.1),
    ),
)
