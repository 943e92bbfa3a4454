"""The ghost, the skeleton and the mimic."""

from draw import CREAM, GEM, GOLD, INK, WHITE, circle, path, rect, star, stroke

from . import gear, hats
from .faces import eyes, face
from .growths import bat_wing, coral, crystals, feather_wing, flame, horns, ram_horns, sprout, wings
from .paint import (
    BONE, CRIMSON, FINE, FIRE, ICE, IRON, MAW, NIGHT, PINK, STEEL, WOOD,
    Look, at, both, crease, dots, egg, gloss, limb, solid, sparkles,
)


def ghost(look):
    sheet = (
        "M-62 122C-66 40 54 40 54 120C54 152 76 164 102 150C102 178 86 190 68 190Q66 212 40 202Q26 222 4 206"
        "Q-16 220-28 200Q-50 208-52 186Q-60 160-62 122Z"
    )
    return (
        at(look.held, -88, 150, 1, -3)
        + limb("M-50 160L-86 150" if look.held else "M-50 160L-74 146", look.colour, 14)
        + solid(sheet, look.colour)
        + stroke("M-26 192V180M6 196Q8 188 6 180M42 190L36 178", look.trim, 4)
        + crease("M22 152Q10 176 28 174Q38 170 42 156", 5)
        + gloss("M-46 92Q-40 76-24 71")
        + face(look.mood, -15, 114, 1.05)
        + at(look.hat, -2, 72, 1, 6)
    )


def _wisps(colour, *places):
    return "".join(at(flame(colour, WHITE), x, y, 0.55) for x, y in places)


HOOD = solid("M-60 44C-70-10-30-34 8-30Q44-34 74-16Q56-10 56 2L62 50Q44 8-12 8Q-50 10-60 44Z", NIGHT, 6)
CHAIN = dots(STEEL, (52, 196, 7), (63, 203, 7), (75, 208, 7), line=4)

GHOSTS = (
    Look("#F6F4FF", "#C9C3E6", "cheeky", back=_wisps(GEM, (88, 104))),
    Look("#BDF2DC", "#72C9AC", "sleepy", hats.bobble_hat("#5C7CEB"), gear.lantern()),
    Look("#A9DCF7", "#6AA6DB", "rogue", hats.pirate_hat(), gear.cutlass(), front=CHAIN + egg(96, 210, 17, 17, IRON, 6)),
    Look("#E3DDF7", "#A79DD6", "sly", hats.gat(), gear.lantern(GEM), back=_wisps(GEM, (-96, 124), (98, 132))),
    Look("#C4A3F7", "#8E68D6", "wicked", at(HOOD, 0, 4), at(gear.scythe(), 0, 0, 1, -4), back=_wisps(PINK, (96, 126))),
    Look(
        "#6559AE", "#7DF3E6", "stormy", at(flame("#7DF3E6", WHITE), 0, 2, 1.05) + at(horns(STEEL, 34), 0, 8),
        gear.sword("#7DF3E6"), back=at(gear.collar(CRIMSON), 0, 140, 1.15) + _wisps("#7DF3E6", (100, 134)),
        front=at(gear.shield(CRIMSON), 44, 174, 0.95, 8),
    ),
)


def skeleton(look):
    """`trim` colours the loincloth."""
    skull = "M-56 104C-60 40 52 40 50 104Q50 130 24 136V150Q-8 158-38 150V136Q-56 128-56 104Z"
    return (
        limb("M-14 204L-20 231H-34M16 204L24 231H12M22 164L48 176 52 196M-22 164L-50 184-76 176", look.colour, 7)
        + solid("M-26 196H28L34 216 16 211 2 220-12 211-32 216Z", look.trim, FINE)
        + solid("M-28 152H28Q34 196 0 196Q-34 196-28 152Z", look.colour, 6)
        + crease("M-26 169Q-16 174-8 170M26 169Q14 174 4 170M-22 183L-8 182M22 183L4 182")
        + solid(skull, look.colour)
        + dots(NIGHT, (-31, 105, 19), (11, 105, 19))
        + at(eyes(look.mood, 24), -10, 104, 0.86)
        + path("M-10 121L-15 131H-5Z", INK, 3)
        + crease("M-34 140Q-8 146 20 140M-24 138V151M-9 140V153M6 139V152M30 68L24 78 32 84", 3.5)
        + at(look.hat, -2, 70, 1.08, 5)
        + at(look.held, -78, 176, 1.1, -10)
        + dots(look.colour, (-78, 176, 10), (52, 198, 9), line=FINE)
    )


BIG_BONE = solid("M-5 14V-44C-24-50-10-72 0-60C10-72 24-50 5-44V14Z", BONE, FINE)

SKELETONS = (
    Look(BONE, WOOD, "happy", at(sprout(), 6, -10, 0.8), BIG_BONE),
    Look(BONE, IRON, "cross", hats.horned_helmet(), gear.axe(), front=at(gear.buckler(), 54, 190)),
    Look(
        "#E5F0D2", CRIMSON, "sly", hats.ranger_hat("#4FA36B"), gear.spear(),
        front=at(gear.scarf(CRIMSON), -2, 160, 0.9),
    ),
    Look(
        "#E4E0FA", "#7B45C4", "venomous", at(hats.wizard_hat("#7B45C4"), 0, 2, 0.9), gear.staff("#B8F56A"),
        back=at(gear.cape("#7B45C4"), 2, 150, 0.88), front=at(flame("#B8F56A", WHITE), 76, 186, 0.65),
    ),
    Look(
        "#D5DEEE", NIGHT, "proud", at(ram_horns(CRIMSON, 34), 0, 2, 0.9) + hats.spiked_helmet(), gear.sword(FIRE),
        front=at(gear.pauldron(IRON), 40, 166, 0.8, 30) + at(gear.shield(CRIMSON), 66, 200, 1, 8),
    ),
    Look(
        "#FFE49A", CRIMSON, "raging", at(hats.royal_crown("#3C8FD9"), 0, 0, 0.95), gear.hammer(ICE),
        back=at(gear.collar(CRIMSON), 0, 156, 1.05) + at(gear.cape(CRIMSON), 2, 148, 0.95),
        front=at(gear.pauldron(GOLD), 40, 168, 0.8, 30) + at(gear.pauldron(GOLD), -42, 172, 0.7, -30),
    ),
)


def mimic(look):
    """`trim` colours the bands and `own` lies in the mouth."""
    lid = (
        path("M-66 0l12 26 12-26 13 23 13-23 13 21 13-21 12 18 12-18Z", WHITE, 4)
        + solid("M-72 0V-22Q-72-62-36-62H38Q72-62 72-22V0Z", look.colour)
        + solid("M44-61Q60-50 58-10H-74V2H74V-22Q74-58 44-61Z", look.trim, FINE)
        + gloss("M-62-36Q-58-50-46-53", 5)
        + at(eyes(look.mood, 23, 11), -10, -35, 1.1)
        + at(look.hat, 4, -60, 0.9)
    )
    return (
        both(egg(48, 231, 18, 8, look.trim, 6))
        + path("M-30 182Q-8 150-22 124L68 146V182Z", MAW)
        + at(look.own, 22, 174)
        + path("M-68 178l9-22 12 22H44l10-20 10 20Z", WHITE, 4)
        + solid("M-70 180H72L66 228H-64Z", look.colour)
        + stroke("M-60 206H60", INK, 3, 0.35)
        + solid("M-74 176H76V189H70L67 229H50L52 189H-50L-48 229H-65L-68 189H-74Z", look.trim, FINE)
        + rect(4, 186, 26, 28, 7, look.trim, 4.5)
        + crease("M17 197V205", 6)
        + solid("M-4 170C-44 156-70 168-78 186Q-86 198-106 192C-98 222-54 218-44 196Q-34 180-4 176Z", PINK, FINE)
        + crease("M-36 173Q-58 178-68 199", 3)
        + at(lid, 6, 128, 1, 15)
    )


COINS = dots(GOLD, (-10, -2, 10), (22, -4, 9), (6, -10, 10), line=3.5)
SPILT = dots(GOLD, (-100, 228, 9), (96, 228, 9), (-98, 150, 8), line=4)
BARNACLES = star(70, 210, 18, 9, FIRE, line=4) + dots(ICE, (-98, 128, 8), (-104, 102, 5), line=3.5)

MIMICS = (
    Look("#B87A45", STEEL, "happy", own=COINS),
    Look(
        "#F26B7E", CREAM, "cheeky", at(hats.bow(GOLD), 0, -10, 1.9), own=dots(GEM, (0, -6, 10), (20, -4, 8), line=3.5),
    ),
    Look(
        "#4AA8A0", "#D9B56A", "rogue", at(coral(PINK), -26, 0, 1, -14) + at(coral(FIRE), 30, 0, 0.8, 10),
        own=circle(4, -8, 13, WHITE, 4), front=BARNACLES,
    ),
    Look(
        IRON, STEEL, "fierce", at(horns(BONE, 44), 0, 6, 1.1), own=COINS,
        back=at(gear.sword(), 70, 178, 1.15, 20) + at(gear.axe(), -62, 176, 1, -20),
    ),
    Look(
        "#7B55CF", ICE, "wicked", at(crystals(PINK), 0, 0, 1.1), own=at(crystals(GEM), 6, 6, 0.55),
        back=wings(bat_wing(NIGHT), 56, 150, 0.82, -8),
    ),
    Look(
        "#D13C55", GOLD, "raging", at(hats.crown(GEM), 0, 0, 1.15), own=COINS,
        back=wings(feather_wing(WHITE), 54, 140, 0.9, -12), front=SPILT + sparkles(GOLD, (100, 190, 11), (-70, 40, 10)),
    ),
)
