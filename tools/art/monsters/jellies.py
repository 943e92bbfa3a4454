"""The slime and the jellyfish."""

from draw import CREAM, GEM, GOLD, VIOLET, WHITE, light, path, stroke

from . import gear, hats
from .faces import face
from .growths import bolt, coral, crystals, feather_wing, flame, horns, sprout, wings
from .paint import CRIMSON, FIRE, ICE, NIGHT, PINK, Look, at, both, dots, egg, gloss, limb, solid, sparkles


def slime(look):
    body = (
        "M-80 206C-86 140-52 100-2 100C52 100 82 144 82 204C104 210 104 234 76 234Q58 233 48 237Q30 242 10 237"
        "Q-14 242-36 237Q-50 233-70 236C-104 238-104 212-80 206Z"
    )
    hand = at(look.held, -90, 184, 1, -8) + egg(-86, 184, 14, 12, look.colour, 6) if look.held else ""
    return (
        solid(body, look.colour)
        + stroke("M-62 220Q-30 229 6 225", look.trim, 7)
        + dots(look.trim, (52, 160, 8), (60, 184, 5), (40, 138, 4), (46, 210, 7))
        + gloss("M-60 144Q-52 124-32 117", 9)
        + face(look.mood, -16, 166, 1.2)
        + at(look.hat, 0, 110, 1.25, 5)
        + hand
    )


SLIMES = (
    Look("#74DB62", "#C2F59B", "happy", at(sprout(), 0, -7)),
    Look("#58BDF5", "#B8ECFF", "cross", at(hats.headband(CRIMSON), 0, 13, 1.08), gear.sword("#E0B078")),
    Look("#FF93C4", "#FFD6E8", "cheeky", hats.halo(), back=wings(feather_wing(WHITE), 56, 150, 0.85, -12)),
    Look("#FF8442", GOLD, "wicked", at(horns(NIGHT, 30), 0, 6), back=at(flame(CRIMSON), 0, 124, 1.7)),
    Look(
        "#AEBBD6", "#EEF4FF", "fierce", at(hats.plumed_helmet("#4C7BE0", GOLD), 0, 6, 1.1), gear.spear(),
        front=at(gear.shield("#4C7BE0"), 70, 198, 1.1, 8),
    ),
    Look(
        "#9D6BF0", "#DCC2FF", "proud", hats.royal_crown(), gear.staff(PINK),
        back=at(gear.cape(CRIMSON), 14, 128, 1.12),
    ),
)


def jellyfish(look):
    arms = "M-42 140C-34 176-70 172-60 204M-14 144C-2 172-30 186-16 214M16 144C30 170 4 186 22 210M44 140"
    frill = "M-70 128C-88 148-62 162-50 149Q-38 166-22 153Q0 170 20 153Q38 166 50 149C62 162 88 148 70 128Z"
    return (
        at(look.held, -96, 150, 0.96, -1)
        + limb(arms + "C42 176 78 168 72 198", look.trim, 10)
        + limb("M-56 140Q-84 180-98 150M56 140Q100 176 100 136", look.colour, 8)
        + solid(frill, look.trim, 6)
        + solid("M-72 128C-80 26 80 26 72 128Q0 156-72 128Z", look.colour)
        + dots(light(look.colour), (36, 80, 8), (52, 100, 5), (18, 68, 4))
        + gloss("M-52 82Q-44 68-28 63", 6)
        + face(look.mood, -12, 96, 0.92, 23)
        + at(look.hat, 2, 62, 1, 5)
    )


JELLYFISH = (
    Look("#FFA8D0", "#FFE0EE", "startled", front=dots(ICE, (-92, 84, 9), (-102, 58, 6), (94, 70, 7), line=3.5)),
    Look("#6FD0F7", "#D2F4FF", "happy", at(hats.sailor_cap(), 0, 0, 1.15)),
    Look(
        "#FFDD55", CREAM, "wicked", at(bolt(GEM), -4, -4),
        back=both(at(bolt(GEM), 56, 84, 1, 36)), front=sparkles(GOLD, (-92, 200, 12), (102, 196, 10)),
    ),
    Look("#56D6B4", "#C8FAE2", "sly", both(at(coral("#FF7F73"), 30, 4, 1, 22)), gear.wand()),
    Look(
        "#9C7BF2", ICE, "fierce", at(crystals(ICE), 0, 0, 0.95), gear.spear(ICE),
        back=both(path("M60 84L88 52 84 86 112 84 70 120Z", VIOLET, 6)),
    ),
    Look(
        "#4468D8", "#7DF3E6", "raging", hats.tiara(FIRE), gear.trident(),
        back=limb("M-28 140Q-50 190-38 220M32 140Q56 190 48 218M62 130Q112 170 100 208", GOLD, 5)
        + both(at(feather_wing("#7DF3E6"), 46, 88, 0.75, -22)),
    ),
)
