"""The final boss: the dragon king, facing left."""

from draw import GEM, GOLD, INK, RED, WHITE, ball, circle, ellipse, ground_shadow, group, path, shade, stroke
from draw import tube
from items.props import AMBER, BONE, MAW, NIGHT, ORANGE, PURPLE, YELLOW, crown, flame, gem, glow
from items.shapes import pair, puff, solid

HIDE = "#DB4258"
BELLY = "#FFD98A"


def _wings():
    membrane = "M30 10Q58 -70 116 -122Q176 -80 176 16Q152 -8 136 36Q110 8 88 54Q62 28 30 56Z"
    spars = "M116 -118Q142 -50 136 32M116 -118Q96 -40 88 50"
    arm = "M30 10Q58 -70 116 -120Q168 -84 174 -4"
    ribs = stroke(spars, width=5) + tube(arm, NIGHT, 8, 5) + path("M104 -122L122 -152L128 -118Z", BONE, 5)
    return group(pair(membrane, PURPLE), ribs, group(ribs, mirror=True), x=208, y=182)


def _tail():
    return (
        path("M300 322L312 292L328 318L336 288L354 304Z", GOLD, 5)
        + solid("M270 296Q346 344 356 280L372 282Q376 378 270 362Z", HIDE)
        + solid("M364 296L338 282L368 238L390 288Z", GOLD, 6)
    )


def _leg(x, colour):
    leg = solid("M-26 -78Q22 -104 40 -56Q42 -34 30 -24L36 0L-46 0Q-50 -24 -24 -28Q-42 -52 -26 -78Z", colour)
    claws = "".join(f"M{at} 0Q{at + 2} -20 {at + 20} -16L{at + 20} 0Z" for at in (-58, -36, -14))
    return group(leg, path(claws, BONE, 5), x=x, y=378)


def _body():
    return (
        _leg(164, shade(HIDE))
        + solid("M156 180L270 180C322 250 318 356 214 356C120 356 116 250 156 180Z", HIDE)
        + solid("M166 214L226 214C262 270 258 346 196 348C140 346 138 270 166 214Z", BELLY, 5)
        + stroke("M155 277Q196 292 243 277M156 303Q198 318 243 303M167 327Q198 338 231 327", AMBER, 4)
        + _leg(272, HIDE)
        + solid(puff(208, 204, 74, 26, 12, 1.25), WHITE, 6)
        + stroke("M160 218L160 224M232 216L232 222M256 200L256 206", width=6)
        + ball(194, 246, 21, 21, GOLD, 5)
        + gem(194, 247, 13, RED)
    )


def _sceptre_arm():
    return (
        tube("M150 240Q120 278 76 270", shade(HIDE), 28)
        + tube("M66 372L56 212", GOLD, 8, 6)
        + glow(52, 190, 50, GEM)
        + flame(54, 214, 1.25, GEM, line=6)
        + solid("M26 196L44 210L55 198L66 209L84 192Q82 232 57 232Q32 232 26 196Z", GOLD, 6)
        + ball(64, 272, 24, 22, HIDE)
        + stroke("M42 266L58 266M43 279L58 279", width=4)
    )


def _near_arm():
    return (
        tube("M282 226Q318 262 282 280", HIDE, 28)
        + path("M262 262L234 266L256 278L234 290L260 294L250 310L278 300Z", BONE, 5)
        + ball(274, 280, 23, 22, HIDE)
        + path("M282 200L318 172L312 214Z", BONE, 5)
        + solid("M252 222Q256 190 290 194Q326 202 328 242Q288 252 252 222Z", GOLD)
        + gem(290, 220, 12, GEM)
    )


def _eye(d, x, y):
    return path(d, YELLOW, 5) + ellipse(x, y, 6, 11, INK, 0) + circle(x - 2, y - 5, 3, WHITE, 0)


def _head():
    skull = "M128 112C128 60 244 52 254 120Q262 172 214 190Q190 168 170 166Q130 174 100 164C74 150 86 116 128 112Z"
    return "".join((
        solid("M140 98Q96 78 114 18Q128 58 166 70Z", BONE),
        solid("M240 118L286 108L270 132L288 148L264 154L270 176L232 168Z", ORANGE, 6),
        solid("M108 186Q112 212 160 210Q216 212 232 168L150 160Z", HIDE),
        path("M104 160L112 188Q180 204 208 156Z", MAW, 5),
        path("M134 190Q158 170 182 184Q160 196 134 190Z", RED, 0),
        path("M112 188L118 174L128 191Z", WHITE, 3),
        solid(skull, HIDE),
        path("M96 126L92 98L118 118Z", BONE, 5),
        path("M106 166L115 182L124 168ZM140 169L148 182L156 168ZM168 167L176 190L188 171Z", WHITE, 3.5),
        solid("M214 80Q262 68 264 12Q300 80 242 110Q220 104 214 80Z", BONE),
        stroke("M240 70Q252 78 258 96M256 52Q268 56 274 66", width=4),
        _eye("M170 116L216 98Q222 136 194 136Q172 136 170 116Z", 188, 121),
        _eye("M130 98L158 112Q156 128 144 126Q128 122 130 98Z", 141, 114),
        stroke("M166 116L220 94M126 94L160 112", width=9),
        stroke("M100 134L105 138M120 134L126 138", width=6),
        stroke("M226 140L236 134M222 152L236 146", ORANGE, 4),
        crown(186, 80, 1.2, -4, line=7),
    ))


def dragon_king():
    return ground_shadow(196, 380, 122), _wings(), _tail(), _sceptre_arm(), _body(), _near_arm(), _head()
