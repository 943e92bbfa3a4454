"""Thirty swords, each a blade, a guard, an inlay and an aura from the tables here."""

from draw import CREAM, INK, WHITE, group, light, path, shade, stroke

from .cel import fit, jewel, mirrored, solid, sparkle
from .parts import BAT_WING, EDGE, EMBLEMS, GRIP, MATERIALS, WING, aura, handle, pair, piece, pommel, runes

GUARD_Y = 228

# Blades are 100 long and about 10 to each side. An open path is the right half of a double-edged blade.
BLADES = {
    "stick": "M-9 0L-11 80L0 100L11 80L10 54L7 50L10 46L9 0Z",
    "flint": "M8 0L12 18L8 30L13 48L8 60L10 76L0 100",
    "plain": "M10 0L10 82L0 100",
    "leaf": "M7 0C4 25 14 45 12 65Q10 86 0 100",
    "needle": "M10 0L7 86L0 100",
    "broad": "M8 0L12 80L0 100",
    "notched": "M11 0L11 16Q3 22 11 29L10 82L0 100",
    "barbed": "M7 0L13 20L7 22L13 42L7 44L12 64L7 66L9 80L0 100",
    "wavy": "M8 0Q14 10 8 20Q5 26 9 33Q14 42 8 52Q5 58 8 65Q13 80 0 100",
    "crystal": "M6 0L14 30L8 27L12 62L7 59L8 80L0 100",
    "flared": "M12 0L8 10L8 56L14 82L6 84L0 100",
    "fork": "M8 0L12 20L8 28L12 78L5 100L3 70L0 64",
    "feather": "M5 0Q13 14 13 32L9 30Q14 44 12 58L8 55Q12 80 0 100",
    "regal": "M7 0L13 14Q7 20 8 30L9 66L13 72Q6 84 0 100",
    "divine": "M6 0Q8 12 14 24L8 24Q7 40 14 54L9 53Q9 64 12 76Q5 84 0 100",
    "sabre": "M-8 0Q-3 55 -14 100Q18 76 9 0Z",
    "cleaver": "M-8 0L-9 70L-5 74L-9 78L-10 100Q8 98 14 82L9 0Z",
    "scimitar": "M-6 0Q0 36 -10 62L-4 66Q-6 84 -14 100C22 84 15 40 7 0Z",
    "fang": "M-8 0L-7 18L-13 26L-6 32L-13 46L-5 50L-12 66L-4 68L-8 100C18 76 14 30 8 0Z",
    "bolt": "M-6 0L-12 38L-4 35L-11 68L-3 65L-4 100L13 52L5 55L13 22L5 25L7 0Z",
    "flame": "M-6 0Q-16 18 -12 40L-8 33Q-13 54 -8 72L-4 64Q-5 86 4 100Q3 86 9 72Q12 62 9 52L13 57Q16 22 6 0Z",
}
# Right halves, about the guard's centre.
GUARDS = {
    "peg": "M0 -8L26 -8Q34 0 26 8L0 8",
    "bar": "M0 -7L28 -7L30 -11L39 -11L39 11L30 11L28 7L0 7",
    "cup": "M0 -10Q28 -10 32 12Q14 6 0 10",
    "rising": "M0 -10Q26 -4 42 -22Q46 10 0 11",
    "drooping": "M0 -12Q42 -14 48 18Q28 2 0 10",
    "pointed": "M0 -14L14 -7L36 -12L52 0L36 11L14 7L0 13",
    "leaves": "M0 -8Q24 -30 52 -16Q42 4 24 2Q34 8 34 18Q14 18 0 9",
    "scroll": "M0 -12Q24 -2 34 -10Q26 -24 40 -27C62 -24 56 12 0 12",
    "spiked": "M0 -14L18 -10L38 -36L38 -12L60 -12L40 4L46 18L18 8L0 14",
    "crescent": "M0 -12Q44 -6 52 -48C74 -6 40 16 0 14",
    "crown": "M0 -24L14 -10L30 -30L36 -10L60 -24Q54 12 0 14",
    "flames": "M0 -14Q20 -8 28 -34Q38 -24 36 -12Q52 -18 56 -44C76 -6 44 18 0 14",
}

# material, blade, the height of its tip, its half width, guard, emblem, extras
SWORDS = (
    ("wood", "stick", 120, 17, "peg", "rivet", "grain"),
    ("stone", "flint", 114, 16, "cup", "none", ""),
    ("bronze", "leaf", 106, 16, "peg", "rivet", ""),
    ("iron", "plain", 98, 15, "bar", "rivet", "groove"),
    ("steel", "broad", 92, 17, "rising", "orb", ""),
    ("iron", "cleaver", 88, 19, "bar", "orb", ""),
    ("steel", "sabre", 80, 17, "drooping", "jewel", ""),
    ("bone", "fang", 74, 19, "rising", "eye", ""),
    ("royal", "notched", 68, 18, "pointed", "jewel", "groove"),
    ("forest", "leaf", 62, 21, "leaves", "orb", "veins"),
    ("bronze", "scimitar", 58, 22, "scroll", "jewel", ""),
    ("rose", "needle", 52, 16, "scroll", "heart", "core"),
    ("sea", "wavy", 48, 21, "drooping", "orb", "core"),
    ("steel", "flared", 44, 22, "crown", "jewel", "runes"),
    ("venom", "barbed", 40, 22, "spiked", "eye", "core"),
    ("ice", "crystal", 36, 24, "spiked", "jewel", "core sparks"),
    ("fire", "flame", 32, 25, "rising", "orb", "core glow"),
    ("storm", "bolt", 28, 27, "pointed", "star", "glow sparks"),
    ("night", "scimitar", 26, 27, "crescent", "star", "stars glow"),
    ("jade", "feather", 24, 25, "leaves", "jewel", "wings veins glow"),
    ("amethyst", "fork", 22, 27, "crown", "jewel", "gems glow shards"),
    ("ruby", "fang", 20, 29, "rising", "eye", "bat core glow"),
    ("royal", "regal", 18, 27, "crown", "heart", "wings core runes glow"),
    ("lava", "barbed", 16, 30, "flames", "sun", "core glow shards"),
    ("sea", "flared", 14, 31, "crescent", "sun", "core gems glow halo"),
    ("void", "fork", 12, 32, "spiked", "eye", "bat runes glow shards"),
    ("fire", "flame", 10, 35, "flames", "sun", "wings core glow rays sparks"),
    ("star", "crystal", 9, 34, "crescent", "star", "wings stars glow halo sparks"),
    ("sun", "regal", 8, 35, "flames", "sun", "bat core runes glow rays shards"),
    ("holy", "divine", 7, 36, "crown", "sun", "wings pinions core gems glow rays halo sparks"),
)


def _inlays(extras, outline, tip, width, material):
    length = GUARD_Y - tip
    rows = range(GUARD_Y - 42, round(tip + length * 0.32), -27)
    dark = shade(material.blade, 0.35)
    core = fit(outline, width / 22, -length / 125, y=GUARD_Y)
    inlays = {
        "grain": stroke("M-3 212Q-6 196 -2 184M4 174Q7 158 2 144", dark, 3),
        "groove": stroke(f"M0 {GUARD_Y}V{tip + 40}", dark, 6),
        "veins": stroke(f"M0 {GUARD_Y}V{tip + 24}" + "".join(f"M-10 {y - 20}l10 10l10 -10" for y in rows), dark, 3),
        "core": path(core, material.gem, 0),
        "runes": runes(0, rows, WHITE if "core" in extras else material.gem),
        "gems": "".join(jewel(0, y - 8, 7, material.gem, 3) for y in rows[:-1]),
        "stars": "".join(sparkle(8 - i % 2 * 8, y - 14, 9, CREAM) for i, y in enumerate(rows)),
    }
    return [drawing for kind, drawing in inlays.items() if kind in extras]


def _blade(shape, tip, width, extras, material):
    def placed(d):
        return fit(d, width / 10, (tip - GUARD_Y) / 100, y=GUARD_Y)

    single_edged = shape.endswith("Z")
    outline = shape if single_edged else mirrored(shape)
    inlays = _inlays(extras, outline, tip, width, material)
    if single_edged:
        bevel = path(fit(placed(outline), 0.55, 0.92, -2, GUARD_Y * 0.08), light(material.blade, 0.3), 0)
        return solid(placed(outline), material.blade, bevel, *inlays, line=EDGE, gloss=0)
    half = placed(shape + "L0 0Z")
    return (
        path(placed(outline), light(material.blade, 0.25), 0)
        + path(half, shade(material.blade, 0.17), 0)
        + "".join(inlays)
        + stroke(placed(outline), INK, EDGE)
    )


def sword(level):
    name, blade, tip, width, guard, emblem, extras = SWORDS[level - 1]
    material, extras, grandeur = MATERIALS[name], extras.split(), level / len(SWORDS)
    behind, front = aura(extras, (tip + GUARD_Y) // 2 - 14, material)
    feathers = pair(WING, CREAM, 2, GUARD_Y - 14) if "wings" in extras else ""
    wings = pair(BAT_WING, material.handle, 2, GUARD_Y - 14) if "bat" in extras else feathers
    pinions = pair(fit(WING, 0.9, 1.2), material.trim, 4, GUARD_Y - 44) if "pinions" in extras else ""
    size = 0.75 if wings else 1
    return group(
        behind,
        pinions,
        wings,
        handle(GUARD_Y, material),
        pommel(grandeur, material),
        _blade(BLADES[blade], tip, width, extras, material),
        piece(fit(mirrored(GUARDS[guard]), size, y=GUARD_Y), material.trim),
        EMBLEMS[emblem](0, GUARD_Y - 2, 8 + 4 * grandeur, material.gem),
        front,
        x=GRIP[0],
    )
