"""Forty axes, each a head, a back, a finial and an aura from the tables here."""

from draw import CREAM, group, light, path, rect, stroke

from .cel import bevel, fit, jewel, mirrored, solid, sparkle, trace
from .parts import BAT_WING, EDGE, EMBLEMS, FLAME, GRIP, MATERIALS, WING, aura, handle, pair, piece, pommel, runes

# About the socket: the top of the head up to its cutting edge, the edge itself, and the way back.
HEADS = {
    "hatchet": ("M0 -18Q30 -18 58 -36", "Q80 0 58 36", "Q30 18 0 18"),
    "wedge": ("M0 -20L66 -34", "L70 -8L62 -2L70 4L66 34", "L0 20"),
    "bearded": ("M0 -18Q36 -16 66 -28", "Q80 26 40 62", "Q44 16 0 16"),
    "broad": ("M0 -16Q32 -16 42 -54", "C82 -30 82 30 42 54", "Q32 16 0 16"),
    "cleaver": ("M0 -26L22 -26L26 -42L68 -48", "Q74 0 66 48", "L28 42L24 22L0 22"),
    "horned": ("M0 -14Q42 -14 50 -64", "Q90 -4 54 42", "Q40 14 0 18"),
    "moon": ("M0 -14C40 -12 42 -40 20 -64", "C88 -48 88 48 20 64", "C42 40 40 12 0 14"),
    "saw": ("M0 -18Q28 -20 36 -54", "L60 -50L56 -34L72 -24L62 -10L73 2L61 12L70 28L55 33L58 50L36 54", "Q28 20 0 18"),
    "leaf": ("M0 -12Q24 -12 26 -30Q34 -54 56 -60", "C84 -20 74 36 34 58", "Q42 40 30 34L34 24Q20 12 0 12"),
    "fin": ("M0 -16Q24 -26 46 -60", "Q52 -38 70 -30Q60 -12 73 2Q58 14 68 34Q50 36 42 58", "Q24 24 0 16"),
    "crystal": ("M0 -16L22 -26L32 -62", "L50 -38L68 -44L62 -14L74 2L60 16L66 46L48 38L34 62", "L22 26L0 16"),
    "bolt": ("M0 -16L30 -28L24 -44L62 -64", "L56 -28L73 -30L60 8L72 6L36 66", "L38 26L0 16"),
    "flame": ("M0 -16Q24 -18 22 -46Q34 -42 38 -32Q48 -46 44 -68", "Q72 -44 64 -20L72 -26C78 20 62 50 26 60",
              "Q42 22 0 16"),
    "twin": ("M0 -18Q30 -18 36 -62", "Q72 -44 72 -10L48 0L72 10Q72 44 36 62", "Q30 18 0 18"),
    "heart": ("M0 -12Q14 -22 24 -42", "C48 -72 92 -30 60 0C92 30 48 72 24 42", "Q14 22 0 12"),
    "wing": ("M0 -14Q36 -14 44 -40Q56 -50 66 -66",
             "Q78 -36 62 -22L72 -20Q72 4 56 12L64 18Q58 38 42 38L46 48Q34 60 22 58", "Q42 16 0 14"),
    "claw": ("M0 -18L18 -22L20 -44L32 -34L42 -64", "C84 -30 80 38 30 68", "Q46 42 38 28L26 38L22 18L0 18"),
    "regal": ("M0 -16Q22 -10 28 -28Q16 -34 22 -46Q34 -44 36 -66", "Q68 -48 66 -14L74 0L66 14Q68 48 36 66",
              "Q34 44 22 46Q16 34 28 28Q22 10 0 16"),
}
# Drawn to the right of the socket, and reflected behind the haft.
BACKS = {
    "poll": "M0 -15L26 -17L26 17L0 15Z",
    "spike": "M0 -15L22 -12L52 0L22 12L0 15Z",
    "hammer": "M0 -12L22 -12L24 -24L46 -24L46 24L24 24L22 12L0 12Z",
    "hook": "M0 -16C34 -24 56 -4 56 28Q36 4 0 14Z",
    "prongs": "M0 -16L22 -18L48 -38L38 -10L62 0L38 10L48 38L22 18L0 16Z",
    "wing": fit(WING, 1, 1.25, y=8),
    "bat": fit(BAT_WING, 1, 1.3, y=8),
}
# About the top of the haft.
FINIALS = {
    "cap": mirrored("M0 -10Q13 -10 13 4L0 4"),
    "spike": mirrored("M0 -36L12 -8L7 4L0 4"),
    "spear": mirrored("M0 -46Q6 -28 16 -16L7 -8L10 4L0 4"),
    "horns": mirrored("M0 -10Q16 -12 16 -38C34 -14 22 4 0 6"),
    "crown": mirrored("M0 -34L8 -16L21 -28L15 4L0 4"),
    "trident": mirrored("M0 -48L8 -30L5 -12Q16 -14 20 -36Q32 0 0 6"),
    "flame": FLAME,
}

# material, head, how tall it is drawn, back ("twin" for a second head), finial, emblem, extras
AXES = (
    ("iron", "hatchet", 1.0, "poll", "cap", "rivet", ""),
    ("iron", "wedge", 1.05, "hammer", "cap", "rivet", "studs"),
    ("bronze", "bearded", 0.95, "poll", "cap", "rivet", "bands"),
    ("steel", "broad", 0.9, "spike", "cap", "rivet", ""),
    ("stone", "cleaver", 0.95, "hook", "spike", "rivet", "studs bands"),
    ("iron", "hatchet", 1.15, "twin", "spike", "orb", "bands"),
    ("bone", "saw", 0.95, "hook", "horns", "eye", ""),
    ("steel", "horned", 1.0, "hammer", "spear", "orb", "studs bands"),
    ("forest", "leaf", 1.0, "spike", "spear", "orb", "lines"),
    ("bronze", "broad", 1.0, "twin", "horns", "jewel", "studs bands"),
    ("royal", "moon", 0.95, "spike", "crown", "jewel", "ribbon"),
    ("sea", "fin", 1.05, "hook", "trident", "orb", "lines bands"),
    ("night", "bearded", 1.2, "prongs", "horns", "jewel", "runes bands"),
    ("rose", "heart", 1.05, "wing", "crown", "heart", "plate ribbon"),
    ("venom", "claw", 1.0, "hook", "spike", "eye", "plate bands"),
    ("steel", "twin", 1.0, "twin", "spear", "jewel", "runes ribbon"),
    ("ice", "crystal", 1.05, "prongs", "spear", "jewel", "lines sparks"),
    ("fire", "flame", 1.05, "spike", "flame", "orb", "plate glow"),
    ("storm", "bolt", 1.1, "hammer", "trident", "star", "bands glow sparks"),
    ("jade", "regal", 1.05, "hook", "crown", "jewel", "plate ribbon glow"),
    ("lava", "cleaver", 1.3, "prongs", "flame", "sun", "plate bands glow"),
    ("amethyst", "moon", 1.15, "twin", "spear", "jewel", "gems glow sparks"),
    ("ruby", "horned", 1.25, "bat", "horns", "eye", "plate guard glow"),
    ("forest", "leaf", 1.2, "twin", "crown", "sun", "lines ribbon glow sparks"),
    ("royal", "wing", 1.2, "wing", "crown", "heart", "plate guard glow"),
    ("venom", "saw", 1.3, "twin", "horns", "eye", "plate guard glow"),
    ("sea", "fin", 1.25, "twin", "trident", "sun", "plate gems guard glow sparks"),
    ("night", "moon", 1.3, "bat", "trident", "star", "stars guard glow sparks"),
    ("rose", "heart", 1.35, "twin", "crown", "heart", "plate gems wings glow sparks"),
    ("ice", "crystal", 1.3, "twin", "trident", "jewel", "lines guard glow sparks"),
    ("lava", "claw", 1.3, "twin", "flame", "eye", "plate guard bands glow"),
    ("storm", "bolt", 1.35, "twin", "spear", "sun", "plate wings glow rays sparks"),
    ("jade", "twin", 1.35, "twin", "horns", "sun", "runes wings glow rays"),
    ("void", "claw", 1.4, "bat", "trident", "eye", "runes bats glow halo"),
    ("fire", "flame", 1.38, "twin", "flame", "sun", "plate bats glow rays sparks"),
    ("ruby", "regal", 1.38, "twin", "crown", "heart", "plate gems wings glow rays"),
    ("void", "fin", 1.5, "twin", "horns", "eye", "stars bats glow halo sparks"),
    ("star", "moon", 1.45, "twin", "trident", "star", "stars wings glow halo sparks"),
    ("sun", "regal", 1.45, "twin", "flame", "sun", "runes bats glow rays halo sparks"),
    ("holy", "wing", 1.5, "twin", "crown", "sun", "plate gems wings pinions glow rays halo sparks"),
)


def _head(shape, wide, tall, extras, material):
    """A head about its socket, facing right."""
    top, edge, back = shape
    outline = fit(top + edge + back + "Z", wide, tall)
    rim = fit("M{:g} {:g}".format(*trace(top)[-1]) + edge, wide, tall)
    inlays = {
        "plate": path("M8 -14Q22 -12 32 -22Q32 -6 46 0Q32 6 32 22Q22 12 8 14Z", material.trim, 3.5),
        "lines": stroke("M14 0H52M22 0L44 -26M22 0L42 24", light(material.blade, 0.7), 3.5),
        "studs": "".join(EMBLEMS["rivet"](36, y, 8, CREAM) for y in (-10, 10)),
        "runes": runes(38, (-12, 12), material.gem),
        "gems": jewel(31, 0, 6, material.gem, 3),
        "stars": sparkle(44, -22, 9, CREAM) + sparkle(34, 2, 6, CREAM) + sparkle(46, 22, 7, CREAM),
    }
    honed = bevel(outline, rim, light(material.glow or material.blade, 0.3 if material.glow else 0.75), 15)
    chosen = [drawing for kind, drawing in inlays.items() if kind in extras]
    return solid(outline, material.blade, honed, *chosen, depth=8, line=EDGE, gloss=0)


def _back(name, shape, tall, material):
    """What balances the head: a lesser copy of it, or one of the backs."""
    if name == "twin":
        return _head(shape, 0.86, tall * 0.62, (), material)
    return piece(BACKS[name], CREAM if name == "wing" else material.trim)


def _fittings(extras, material):
    """What adorns the haft between the head and the paw."""
    streamer = "M4 0Q-22 0 -30 20Q-36 36 -52 38L-44 44L-48 54Q-22 50 -16 28Q-12 14 4 12Z"
    fittings = {
        "ribbon": path(fit(streamer, y=184), material.gem, 4.5),
        "pinions": pair(fit(WING, 0.95, 0.7), material.trim, 0, 218),
        "wings": pair(fit(WING, 0.75, 0.7), CREAM, 0, 228),
        "bats": pair(fit(BAT_WING, 0.72, 0.7), material.trim, 0, 226),
        "guard": piece(mirrored("M0 220Q18 222 30 208Q32 234 0 236"), material.trim),
    }
    return "".join(drawing for kind, drawing in fittings.items() if kind in extras)


def axe(level):
    name, shape, tall, back, finial, emblem, extras = AXES[level - 1]
    material, extras, grandeur = MATERIALS[name], extras.split(), level / len(AXES)
    socket = round(122 - 26 * min(1, grandeur * 2.5) + 30 * max(0, tall - 1))
    top = round(socket - 28 - 26 * grandeur)
    behind, front = aura(extras, socket, material)
    bands = (206, 230) if "bands" in extras else (230,)
    return group(
        behind,
        _fittings(extras, material),
        group(_back(back, HEADS[shape], tall, material), y=socket, mirror=True),
        group(_head(HEADS[shape], 1, tall, extras, material), y=socket),
        handle(top, material, 18),
        *(rect(-12, y - 5, 24, 10, 4, material.trim, 4.5) for y in bands),
        pommel(grandeur, material),
        piece(fit(FINIALS[finial], y=top), material.gem if finial == "flame" else material.trim),
        piece(fit(mirrored("M0 -25L13 -21L16 0L13 21L0 25"), y=socket), material.trim),
        EMBLEMS[emblem](0, socket, 9 + 5 * grandeur, material.gem),
        front,
        x=GRIP[0],
    )
