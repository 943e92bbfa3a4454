"""Tails, which sit low on the left, and devil tails, which rise above them."""

from draw import CREAM, GOLD, WHITE, circle, group, light, mix, path, shade, star, stroke, tube
from weapons.cel import heart, mirrored, puff, solid

FUR = "#FFEBC8"


def fluffy(colour=FUR):
    outline = "M100 262C50 280 10 250 16 206L24 212Q18 184 34 160Q42 178 58 184C80 194 84 214 100 220Z"
    tip = "M16 206L24 212Q18 184 34 160Q42 178 58 184L70 192L56 196L58 210L44 206L40 222L30 216L20 232Z"
    return solid(outline, colour, path(tip, WHITE, 0), depth=13)


def _cotton(colour):
    curls = stroke("M34 236q2 10 12 10M46 216q8 -6 14 0", shade(colour, 0.2), 4)
    return solid(puff(56, 234, 38, 38, 9), colour, curls, depth=12)


def _flame(colour):
    outline = "M100 262C44 280 6 244 16 200Q22 212 30 212Q22 182 44 158Q46 184 62 194L68 180Q78 210 100 222Z"
    core = "M92 256C56 266 34 248 34 228Q42 234 48 232Q42 214 47 200Q60 224 92 232Z"
    return solid(outline, colour, path(core, GOLD, 0))


def _cat(colour):
    curl = "M96 254C40 266 30 236 44 212C56 190 40 174 26 186"
    return tube(curl, colour, 19) + stroke("M47 205C52 188 38 176 26 186", CREAM, 19) + heart(42, 232, 14, "#FF5C93")


def _squirrel(colour):
    outline = "M100 264C56 276 34 250 42 224C8 230 2 176 40 168C84 162 84 210 100 224Z"
    swirl = stroke("M74 252C50 240 70 206 52 190C40 182 26 196 36 206", light(colour, 0.6), 8)
    return solid(outline, colour, swirl)


def _fish(colour):
    outline = "M100 264Q56 266 44 226Q14 226 10 194Q34 190 48 204Q50 178 76 172Q82 200 64 220Q74 234 100 226Z"
    fins = stroke("M24 204L44 216M68 188L56 212M58 240q8 2 8 -6M66 252q9 1 8 -8", light(colour, 0.6), 4)
    return solid(outline, colour, fins)


def _plumes(colour):
    plume = solid(mirrored("M0 0C26 -40 22 -78 0 -86"), colour, line=6, gloss=0)
    spot = circle(0, -60, 9, CREAM, 0) + circle(0, -60, 5, "#4D6FE8", 0)
    return "".join(group(plume, spot, x=96, y=250, turn=turn) for turn in (-30, -94, -62))


def _lizard(colour, spine=GOLD):
    spines = path("M26 196L48 184L44 208L66 200L62 224L84 212L86 240L40 240Z", spine, 5)
    belly = stroke("M26 230Q44 262 90 262", light(colour, 0.6), 9)
    return spines + solid("M100 268C40 276 8 240 20 186C34 220 62 232 100 226Z", colour, belly)


def _comet(colour):
    tip = star(42, 194, 32, 17, colour, line=6) + star(40, 193, 14, 8, CREAM, line=0)
    return tube("M96 254C56 266 36 244 42 206", colour, 11) + tip


def _ringed(colour):
    outline = "M100 264C50 278 14 246 16 200C18 166 52 164 60 192Q68 224 100 224Z"
    rings = "M16 204Q40 208 58 188L64 204Q46 224 20 222ZM28 240Q56 236 72 216L84 222Q70 250 44 257Z"
    return solid(outline, colour, path(rings, mix(colour, "#5A2A20", 0.6), 0))


def _skunk(colour):
    outline = "M100 264C52 278 24 252 26 218L14 222Q22 208 20 198L10 196C24 158 70 164 76 200Q80 220 100 224Z"
    return solid(outline, colour, path("M90 254C40 256 50 204 28 186C66 180 52 236 92 238Z", WHITE, 0))


TAILS = (_cotton, _flame, _cat, _squirrel, _fish, _plumes, _lizard, _comet, _ringed, _skunk)

SPADE = mirrored("M0 2L20 9Q20 -16 0 -36")
HEART = mirrored("M0 0C14 18 42 -6 0 -34")
FORK = mirrored("M0 6Q26 4 21 -28L11 -12L7 -14L0 -38")
WINGS = mirrored("M0 6Q8 -2 14 4Q18 -4 26 -2Q24 -20 9 -16L0 -36")
TIPS = (HEART, SPADE, HEART, WINGS, FORK, SPADE, WINGS, FORK, SPADE, WINGS)


def _stub(colour):
    """A short round tail, half hidden by the body."""
    return solid(puff(70, 240, 28, 26, 7), colour, depth=9)


# The tail that each skin has while none is worn: the fox's brush, a rabbit's cotton, a panda's stub, a wolf's brush
# and a dragon's finned tail, in the colours of their fur.
OWN_TAILS = (
    fluffy(),
    _cotton("#FFFCF7"),
    _stub("#47425F"),
    fluffy("#6B70A0"),
    _lizard("#72E0B8", "#FF9F8A"),
)


def tail(index, colour):
    return TAILS[index](colour)


def devil_tail(index, colour):
    whip = "M96 236C60 220 76 176 54 160C36 148 44 130 42 116"
    return tube(whip, colour, 8, 5.5) + group(solid(TIPS[index], colour, line=6, depth=8), x=42, y=114, turn=-10)
