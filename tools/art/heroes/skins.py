"""The five skins and the Santa outfit. All share one body outline, so that every accessory fits each."""

from draw import CREAM, GOLD, INK, WHITE, ball, circle, ellipse, group, path, rect, shade, star, stroke
from weapons.cel import fit, jewel, solid

from . import face

HEM = "C236 266 204 282 160 282C116 282 84 266 75 226"
BODY = f"M160 112C212 112 248 150 248 200Q248 214 245 226{HEM}Q72 214 72 200C72 150 108 112 160 112Z"
GARMENT = f"M75 226Q170 250 245 226{HEM}Z"
COLLAR = "M73 213Q170 248 247 213Q254 224 244 234Q170 266 77 234Q66 224 73 213Z"
MUZZLE = "M74 212Q98 186 128 196Q160 206 172 188Q181 178 190 188Q208 202 247 186L245 230L160 250L76 230Z"

FOX = "#FF9D42"
FOX_IRIS = "#D9772B"
SCARLET = "#EE4650"
PINK = "#FFB1BE"


def _feet(colour):
    foot = "M-22 7C-24 -16 24 -18 25 5Q25 11 16 11L-14 11Q-21 11 -22 7Z"
    return "".join(
        solid(fit(foot, x=x, y=282), colour, depth=8, gloss=0) + stroke(f"M{x + 4} 286v6m10 -7v7", INK, 3.5)
        for x in (128, 192)
    )


def _ears(outline, colour, *patches):
    """Both ears from the near one, drawn about its root; a patch is an outline and its colour."""
    ears = []
    for side, x in ((1, 112), (-0.92, 211)):
        markings = [path(fit(d, side, 1, x, 136), fill, 0) for d, fill in patches]
        ear = solid(fit(outline, side, 1, x, 136), colour, *markings, gloss=0)
        ears.append(group(group(ear, x=-x, y=-136), x=x, y=136, turn=-8 * side))
    return "".join(ears)


def _body(colour, *markings):
    return solid(BODY, colour, *markings, depth=14, gloss=7)


def _garment(colour, *markings):
    return solid(GARMENT, colour, *markings, depth=14, gloss=0)


def squire(expression=face.eyes(FOX_IRIS) + face.OPEN_MOUTH):
    """An orange fox-cat in a red scarf."""
    ear = "M-30 24C-42 -10 -38 -50 -27 -72Q-24 -77 -18 -74C6 -62 28 -38 38 -12Z"
    lining = "M-20 10Q-28 -20 -21 -48Q2 -34 15 -12Z"
    tip = ("M-36 -42Q-33 -60 -25 -75Q-4 -68 10 -52Q-14 -58 -36 -42Z", "#8A4630")
    tuft = ("M-19 12L-20 -16L-11 -10L-8 -25L0 -14L8 -18L12 0Z", CREAM)
    return (
        _ears(ear, FOX, (lining, PINK), tip, tuft)
        + solid("M142 118Q134 104 140 96Q152 96 158 104Q164 86 184 88Q180 104 184 118Z", FOX, gloss=0, depth=6)
        + _body(
            FOX,
            path(MUZZLE, CREAM, 0),
            stroke("M156 124l3 13M174 122l1 19M192 126l-2 12M78 188l13 1", "#E06F28", 7),
            ellipse(143, 153, 8, 5, CREAM, 0),
            ellipse(212, 152, 7, 4.5, CREAM, 0),
        )
        + _garment("#4D8FE8", stroke("M92 256Q170 284 228 255", "#8A5432", 9))
        + _feet(CREAM)
        + solid(COLLAR, SCARLET, stroke("M136 238Q160 242 180 239", shade(SCARLET), 3.5), gloss=0, depth=8)
        + solid("M196 242Q172 250 166 270Q190 272 200 250Q206 268 224 266Q220 248 202 240Z", SCARLET, line=5, gloss=0)
        + ball(198, 241, 10, 9, SCARLET, 5)
        + face.cheeks()
        + expression
        + face.nose()
    )


def bunny():
    """A white rabbit in a pink dress with a blue bow."""
    fur = "#FFFCF7"
    ear = "M-10 0C-40 -30 -44 -82 -16 -84C14 -84 32 -44 30 -10Z"
    lining = "M2 -10C-20 -30 -28 -68 -14 -69C4 -68 14 -36 15 -14Z"
    bow = "M180 244L154 232Q146 246 156 260L180 246L204 258Q213 244 204 231Z"
    dots = [circle(x, y, 4, WHITE, 0) for x, y in ((140, 262), (168, 271), (214, 262), (112, 256))]
    return (
        _ears(ear, fur, (lining, PINK))
        + _body(fur, stroke("M160 116q-2 12 6 18M174 116q0 8 6 12", shade(fur, 0.2), 4))
        + _garment("#FF8FBA", *dots)
        + _feet(fur)
        + solid(bow, "#6FC4FF", line=5, depth=7, gloss=0)
        + ball(180, 245, 8, 8, GOLD, 5)
        + face.cheeks()
        + face.eyes("#F2588F")
        + stroke("M133 173l-8 -5M224 171l7 -5", INK, 4.5)
        + rect(175, 205, 14, 13, 3, WHITE, 3.5)
        + path("M167 204Q174 212 182 203Q189 211 196 203Z", fur, 0)
        + face.CAT_LIP
        + face.nose("#F2708F")
    )


def monk():
    """A panda in a saffron robe and prayer beads."""
    fur, dark = "#FFF9EE", "#47425F"
    ear = "M-24 20C-56 0 -44 -46 -10 -46C14 -46 28 -28 26 -8Z"
    lining = "M-16 4C-34 -8 -26 -30 -10 -30C2 -30 10 -20 10 -8Z"
    patches = [group(ellipse(0, 0, 25, 31, dark, 0), x=x, y=y, turn=turn, scale=size)
               for x, y, turn, size in ((141, 186, 28, 1), (214, 184, -24, 0.88))]
    beads = [ball(x, 243 - (x - 172) ** 2 / 330, 9, 9, "#B8663A", 4) for x in (100, 118, 136, 154, 226, 208, 190)]
    return (
        _ears(ear, dark, (lining, "#7A7399"))
        + _body(fur, *patches, ellipse(146, 146, 7, 4, dark, 0), ellipse(210, 145, 6, 4, dark, 0))
        + _garment("#FFAE2E", path("M206 234L238 230Q196 276 150 282L116 274Q176 266 206 234Z", "#D9503C", 4))
        + _feet(dark)
        + "".join(beads)
        + ball(172, 246, 12, 12, "#56CF8E", 4)
        + ellipse(113, 211, 10, 7, face.BLUSH, 0, 0.85)
        + face.ringed_eyes("#56B87E")
        + face.OPEN_MOUTH
        + face.nose()
    )


def ninja():
    """A dark wolf in a headband and a wrapped jacket."""
    fur, pale, band = "#6B70A0", "#E2E5F7", "#A864F0"
    ear = "M-30 24Q-38 -6 -34 -26L-25 -31L-32 -38Q-28 -60 -18 -78Q20 -50 36 -12Z"
    lining = "M-18 8Q-18 -24 -13 -50Q8 -32 16 -10Z"
    knot = "M84 156Q62 124 42 132Q50 154 76 160Q54 162 48 182Q72 184 86 162Z"
    return (
        _ears(ear, fur, (lining, pale))
        + solid(knot, band, line=6, depth=7, gloss=0)
        + _body(fur, path(MUZZLE, pale, 0))
        + solid("M94 139Q166 122 226 138L238 157Q166 140 81 161Z", band, line=6, depth=7, gloss=0)
        + star(176, 140, 14, 6, pale, 4, 4)
        + _garment("#38345A", stroke("M214 240L168 266", pale, 4), stroke("M96 259Q170 282 226 258", band, 9))
        + _feet(pale)
        + solid(COLLAR, "#4A4574", gloss=0, depth=8)
        + face.cheeks()
        + face.eyes(GOLD)
        + stroke("M130 163L162 170M225 162L197 169", INK, 6)
        + path("M186 208L190 217L195 206Z", WHITE, 3)
        + face.CAT_LIP
        + face.nose()
    )


def dragon():
    """A mint dragon with fins for ears, a crest and a plated belly."""
    hide, fin, belly = "#72E0B8", "#FF9F8A", "#FFF0B3"
    frill = "M-26 30Q-44 20 -58 -2Q-42 -6 -50 -36Q-30 -30 -24 -62Q8 -46 24 -8Z"
    web = "M-24 16L-42 4Q-30 -4 -36 -22Q-20 -18 -16 -42Q2 -30 10 -8Z"
    crest = "M132 120Q128 100 138 92Q148 96 152 106Q154 84 168 78Q180 90 180 106Q188 98 196 100Q200 110 194 122Z"
    spots = [circle(x, y, r, "#3FBC9C", 0) for x, y, r in ((96, 186, 7), (109, 171, 5), (166, 134, 7), (183, 141, 5))]
    return (
        _ears(frill, hide, (web, fin))
        + solid(crest, GOLD, depth=8, gloss=0)
        + _body(
            hide,
            *spots,
            path("M128 279C120 218 226 216 222 264Q190 288 128 279Z", belly, 0),
            stroke("M140 250Q178 258 214 246M132 265Q176 274 220 260", "#E0B866", 3.5),
        )
        + _feet(hide)
        + jewel(178, 241, 9, "#FF6B8B")
        + face.cheeks()
        + face.eyes("#9B6BF0")
        + path("M165 204Q182 209 198 203Q196 222 182 222Q168 222 165 204Z", "#F0607A", 4)
        + path("M169 207L173 214L177 208M186 208L190 214L194 206", WHITE, 0)
        + stroke("M176 195v1M187 195v1", INK, 4.5)
    )


def santa():
    """A fur-trimmed coat and boots that cover every skin's clothes."""
    coat = "M72 224Q170 250 248 224Q252 256 240 278Q160 294 80 278Q68 256 72 224Z"
    scallops = (
        "M70 209Q170 244 250 209Q260 222 244 230Q238 241 222 236Q212 247 196 241Q184 250 170 243"
        "Q156 250 144 242Q128 247 118 237Q100 241 94 231Q60 230 70 209Z"
    )
    return (
        solid(coat, SCARLET, stroke("M80 258Q170 275 241 257", "#3A3350", 7), depth=8, gloss=0)
        + path("M78 272Q160 290 242 272Q248 280 238 283Q160 299 82 283Q72 280 78 272Z", WHITE, 3.5)
        + _feet("#8A5432")
        + solid(scallops, WHITE, line=4.5, depth=5, gloss=0)
        + rect(151, 256, 24, 17, 5, GOLD, 3.5)
        + rect(158, 262, 10, 5, 1, INK, 0)
        + path("M208 238Q194 226 184 238Q196 248 208 238Q216 222 228 228Q222 242 208 238Z", "#3FBF6A", 3.5)
        + circle(207, 238, 6, SCARLET, 3.5)
    )


SKINS = (squire, bunny, monk, ninja, dragon)
