"""The bat, the bee and the owl."""

from draw import CREAM, GEM, GOLD, VIOLET, WHITE, ellipse, light, path, rect, shade, stroke

from . import gear, hats
from .faces import eyes, face
from .growths import antlers, bat_wing, bolt, crystals, feather_wing, flame, flower, horns, shard, wings
from .paint import (
    BONE, CRIMSON, FINE, FIRE, ICE, IRON, NIGHT, PINK, STEEL, WOOD,
    Look, at, both, crease, dots, egg, gloss, limb, solid, sparkles,
)


def bat(look):
    """`held` hangs from the feet."""
    ear = solid("M14 92Q24 56 54 42Q66 80 46 110Z", look.colour) + path("M30 88Q34 70 48 60Q52 78 44 94Z", PINK, 0)
    return (
        wings(bat_wing(look.trim), 38, 136, 1.01)
        + at(look.held, 0, 192)
        + both(ear + limb("M16 176L19 192", look.colour, 7))
        + egg(0, 132, 54, 51, look.colour)
        + path("M-26 170L-16 164-8 171 0 165 8 171 18 164 24 170Q0 186-26 170Z", light(look.colour), 0)
        + gloss("M-38 106Q-32 95-20 91", 6)
        + face(look.mood, -7, 126, 0.98)
        + at(look.hat, 0, 88, 0.85)
    )


BOMB = egg(0, 14, 19, 19, IRON, FINE) + crease("M18 8Q30 2 36 10") + sparkles(FIRE, (40, 12, 10))
ARROW_TAIL = limb("M24 170Q50 216 76 194", NIGHT, 5) + path("M66 186L94 178 84 206Z", CRIMSON, FINE)

BATS = (
    Look("#9A82E0", "#6E58B8", "happy", path("M-12 0Q-14-18-2-24L0-12 12-20 10 0", "#9A82E0", FINE)),
    Look("#B98A62", "#E3B57E", "wicked", at(hats.goggles(), 0, 10, 1.05), BOMB),
    Look(
        "#7FCBF0", "#D5F4FF", "cross", at(crystals(ICE), 0, 2, 1.1), at(shard(ICE), 0, -10, 0.8, 180),
        front=sparkles(WHITE, (-84, 182, 11), (88, 178, 9)),
    ),
    Look(
        "#E8564F", NIGHT, "fierce", at(flame(), 0, 2, 1.15),
        back=ARROW_TAIL + both(at(flame(), 96, 104, 0.7, 14)),
    ),
    Look(
        "#D9D2F0", CRIMSON, "sly", hats.top_hat(), back=at(gear.cape(NIGHT), -4, 136, 0.82),
        front=at(gear.monocle(), 14, 128) + at(hats.bow(CRIMSON), -6, 180, 0.8),
    ),
    Look(
        "#5A4C9C", "#D6459A", "venomous", at(horns(GOLD, 12), 0, 0, 1.25) + at(shard(PINK), 0, 14, 0.5),
        back=wings(bat_wing(VIOLET), 30, 164, 0.85, 26) + at(flame("#D6459A", PINK), 0, 92, 1.3),
    ),
)


def bee(look):
    """`own` is the sting, which points up from its origin."""
    wing = solid("M0 0C-34-40-10-86 16-76C40-66 26-22 0 0Z", "#DDF6FF", 6) + stroke("M2-14Q2-40 10-58", GEM, 3)
    stripes = "M28 116Q50 154 24 194L44 195Q68 156 48 118ZM66 126Q82 158 62 191L78 181Q92 160 80 138Z"
    return (
        at(wing, 26, 124, 0.9, 52)
        + at(wing, 14, 120, 1.1, 12)
        + at(look.own, 82, 172, 1, 122)
        + crease("M4 186L-2 206H-10M30 192L28 210H20", 7)
        + egg(36, 155, 55, 41, look.colour)
        + path(stripes, look.trim, 0)
        + ellipse(36, 155, 55, 41, "none")
        + solid("M-6 104L14 108 12 120 26 128 16 140 26 154 12 160 14 176-2 174-10 188-30 170Z", CREAM, FINE)
        + crease("M-54 96Q-58 70-76 64M-20 92Q-18 66-32 54", 5)
        + dots(look.colour, (-78, 62, 8), (-34, 52, 8), line=4.5)
        + egg(-36, 132, 47, 44, look.colour)
        + gloss("M-70 110Q-64 100-54 97", 6)
        + face(look.mood, -43, 128, 0.88, 20)
        + at(look.hat, -34, 98, 0.92, 4)
        + at(look.held, -86, 190, 0.95, -14)
        + crease("M-36 178Q-56 196-80 190", 7)
        + dots(look.colour, (-84, 190, 8), line=FINE)
    )


STING = path("M-10 0L0-32 10 0Z", BONE, FINE)
DRILL = solid("M-16 0L0-42 16 0Z", STEEL, FINE) + crease("M-12-8L9-16M-7-21L5-27", 3)
HONEY_POT = egg(0, 22, 21, 18, "#D9823F", FINE) + path("M-17 4H17V13Q10 26 4 14Q-6 20-17 12Z", GOLD, 4)

BEES = (
    Look("#FFD447", "#5A3D3A", "happy", at(flower(PINK), 22, -2, 0.8), HONEY_POT, STING),
    Look("#FFA53D", "#5A3D3A", "cross", at(hats.headband(CRIMSON), -2, 8), gear.spear(), STING),
    Look("#A6DB4F", "#3F6B58", "cheeky", hats.miner_helmet(), at(gear.lantern(), 0, -4, 0.75), DRILL),
    Look(
        "#EE5F52", "#3D3763", "fierce", hats.horned_helmet(IRON), gear.sword(), at(flame(), 0, 0, 0.66),
        front=at(gear.buckler(), 10, 180, 0.85),
    ),
    Look(
        "#66C8F5", NIGHT, "wicked", at(horns(GOLD, 24), 0, 4, 0.85), at(bolt(), 0, 12, 1.4, -14),
        at(bolt(), -2, 4, 0.85),
        front=sparkles(GOLD, (104, 116, 11), (62, 216, 8)),
    ),
    Look(
        GOLD, "#7B45C4", "proud", hats.royal_crown("#7B45C4"), gear.staff(PINK), at(shard(VIOLET), 0, 2, 0.75),
        back=at(feather_wing(VIOLET), 36, 122, 1.1, -4) + at(feather_wing(VIOLET), -4, 104, 1, -42),
    ),
)


def owl(look):
    """`own` is the right wing, which the left one mirrors."""
    disc = "M-8 108C-30 80-68 96-62 128C-58 154-26 156-8 148C10 156 44 154 48 128C54 96 14 80-8 108Z"
    body = "M-54 96L-70 56-30 76Q0 68 30 76L68 54 56 98C78 150 76 230 0 230C-76 230-78 150-54 96Z"
    return (
        solid("M40 196L88 208 76 216 82 228 36 224Z", shade(look.colour), 6)
        + solid(body, look.colour)
        + ellipse(-6, 188, 40, 34, look.trim, 0)
        + stroke("M-32 176q7 10 14 0m6 0q7 10 14 0m6 0q7 10 14 0M-22 196q7 10 14 0m6 0q7 10 14 0", look.colour, 4)
        + path(disc, look.trim, 4)
        + at(eyes(look.mood), -8, 122, 1.25)
        + solid("M-20 138Q-9 128 2 138L-10 160Z", FIRE, 4.5)
        + both(path("M12 236Q12 222 26 222Q42 222 42 236L32 233 27 239 21 233Z", GOLD, FINE))
        + at(look.held, -84, 188, 1.05, -8)
        + both(look.own)
        + at(look.hat, 0, 80, 1, 4)
    )


def _folded(colour):
    return solid("M60 144C88 152 92 186 84 206L74 198 68 208C52 192 48 164 60 144Z", colour, 6)


def _spread(colour):
    return at(feather_wing(colour), 56, 160, 0.88, -8)


BOOK = rect(-22, -42, 42, 52, 5, CRIMSON, FINE) + sparkles(GOLD, (-4, -22, 11))

OWLS = (
    Look("#B58457", "#FBE6C2", "startled", own=_folded("#8F6244")),
    Look(
        "#8D93B8", "#EEF0FF", "happy", hats.scholar_cap(), own=_folded(IRON),
        front=at(gear.monocle(), 18, 122, 1.2) + at(BOOK, -66, 206, 1, -10),
    ),
    Look(
        "#EAF3FF", WHITE, "cross", at(antlers(WOOD, 14), 0, -6), own=_spread("#BFDDF7"),
        front=at(gear.scarf(GEM), -4, 166, 1.2),
    ),
    Look("#6A5CC2", "#D9CFFF", "sly", hats.wizard_hat("#3C8FD9"), gear.staff(GOLD), _folded(NIGHT)),
    Look(
        "#5FA88A", "#E6F7D4", "fierce", hats.plumed_helmet(), gear.sword(), _folded(STEEL),
        front=at(gear.shield(CRIMSON), 68, 184, 1.05, 8),
    ),
    Look(
        "#E8563F", "#FFE2A0", "raging", at(flame(GOLD, CREAM), 0, 4, 1.15), own=_spread(GOLD),
        back=wings(feather_wing(FIRE), 44, 116, 1, -14) + both(at(flame(), 62, 218, 0.85, 64)),
    ),
)
