"""The hidden monster's bodies and arms, in pale tones for the game to tint.

The layers stack as right arm, body, figure, left arm. Bodies are drawn about the ground beneath them and arms about
their shoulder. Every body covers both shoulders and the neck, so that any parts fit together.
"""

from draw import WHITE, ball, circle, ground_shadow, group, path, rect, stroke, tube
from items.shapes import burst, pair, solid, twin, whole

HEAD = (198, 122)
RIGHT_SHOULDER = (136, 212)
LEFT_SHOULDER = (278, 212)

PALE = "#E2E2E2"
GREY = "#BDBDBD"
SEAM = "#8E8E8E"


def stand(parts):
    return group(ground_shadow(0, 0, 118), *parts, x=204, y=380)


def _core(y, r):
    return circle(-8, y, r, GREY, 6) + ball(-8, y, r * 0.62, r * 0.62, WHITE, 4)


def boulder_body():
    return [
        pair("M16 -64L66 -64L70 -30L80 -18L78 0L14 0Z", PALE),
        solid(whole("M0 -218L52 -212L86 -184L90 -124L70 -64L36 -44L0 -42"), WHITE),
        solid("M-46 -150L26 -154L46 -116L26 -72L-38 -70L-58 -110Z", PALE, 5),
        stroke("M-46 -150L-80 -168M26 -154L54 -178M46 -116L88 -124M-58 -110L-88 -122", width=5),
        stroke("M-8 -134L12 -112L-8 -90L-28 -112ZM-8 -113L-8 -111", SEAM, 6),
        stroke("M-38 -70L-46 -50M26 -72L40 -48" + twin("M38 -2L38 -14M58 -2L58 -14"), width=5),
    ]


def furry_body():
    return [
        solid("M60 -84Q110 -60 146 -92Q150 -26 60 -40Z", PALE),
        pair("M14 -60L72 -70L70 -28Q88 -20 82 0L16 0Z", PALE),
        path(twin("M22 0L31 -17L40 0ZM42 0L51 -17L60 0ZM62 0L71 -17L80 0Z"), WHITE, 4),
        solid(whole("M0 -218Q84 -218 88 -160L98 -124L88 -122L96 -84L82 -86L76 -54L60 -60L40 -36L22 -44L0 -32"), PALE),
        group(
            path(whole("M0 -170Q54 -160 50 -100Q44 -56 0 -54"), WHITE, 0),
            stroke("M-58 -186Q0 -112 58 -186M-16 -84L-8 -76L0 -84L8 -76L16 -84", width=5),
            path(twin("M22 -154L36 -132L40 -166Z") + "M-11 -150L0 -116L11 -150Z", WHITE, 5),
            x=-8,
        ),
    ]


def _greaves():
    return (
        pair("M18 -76L66 -76L64 -20L20 -20Z", GREY)
        + pair("M14 0L16 -26Q44 -42 70 -26Q88 -16 86 0Z", WHITE)
    )


def _cuirass():
    return solid(whole("M0 -218L56 -212Q92 -196 88 -156Q80 -116 56 -100L0 -92"), WHITE)


def armoured_body():
    return [
        _greaves(),
        pair("M4 -100L62 -104L86 -56L20 -44Z", PALE),
        _cuirass(),
        stroke("M-8 -180L-8 -108M-72 -146Q-36 -124 -8 -144Q28 -124 66 -146", SEAM, 5),
        rect(-66, -108, 132, 22, 8, GREY),
        solid("M-28 -116L12 -116L12 -90L-8 -76L-28 -90Z", WHITE, 6),
        stroke(twin("M38 -62L39 -62M62 -68L63 -68"), SEAM, 8),
    ]


def crystal_body():
    return [
        pair("M44 -196L62 -240L90 -256L94 -216L78 -180Z", PALE),
        solid("M76 -196L112 -244L152 -256L138 -214L90 -170Z", WHITE),
        solid(whole("M0 -190L78 -190Q96 -90 128 -18L92 -30L70 -12L0 -24"), GREY),
        _greaves(),
        pair("M14 -108L60 -110L96 -52L62 -62L44 -38Z", WHITE),
        solid(whole("M0 -104L26 -104L20 -50L0 -28"), PALE),
        _cuirass(),
        stroke(twin("M74 -140L50 -128L40 -108"), SEAM, 5),
        solid(burst(-8, -134, 42, 27, 8), PALE, 6),
        _core(-134, 19),
    ]


def winged_body():
    """Both wings sweep back, clear of whatever the right arm holds."""
    wing = "M60 -130Q132 -116 150 -160L132 -164Q176 -180 180 -220L156 -212Q190 -250 184 -306Q150 -246 60 -216Z"
    return [
        group(solid(wing, PALE), x=30, y=-12, turn=-17),
        solid(wing, WHITE),
        stroke("M132 -164L104 -174M156 -212L122 -206", SEAM, 5),
        solid(whole("M0 -180L76 -180Q100 -70 140 -12Q70 0 0 -14"), GREY),
        _greaves(),
        pair("M20 -90L70 -92L100 -38L40 -44Z", PALE),
        pair("M12 -112L60 -114L90 -68L28 -66Z", WHITE),
        solid(whole("M0 -104L26 -104L30 -36L0 -16"), WHITE),
        path(burst(0, -56, 16, 7, 4), GREY, 4),
        _cuirass(),
        group(pair("M10 -116Q52 -116 66 -164Q40 -146 10 -152Z", PALE, 5), x=-8),
        solid(burst(-8, -130, 40, 28, 10), WHITE, 5),
        _core(-130, 22),
    ]


def _fist(x, y, r, colour=WHITE):
    knuckles = "".join(f"M{x + dx * r:.0f} {y + r * 0.35:.0f}l0 {r * 0.5:.0f}" for dx in (-0.35, 0.15))
    return ball(x, y, r, r * 0.94, colour) + stroke(knuckles, width=5)


def _reaching_arm():
    return tube("M0 0L-36 44L-68 34", GREY, 30)


def _hanging_arm():
    return tube("M0 0L36 46L26 84", GREY, 30)


def right_fist():
    return [
        _reaching_arm(),
        solid("M-36 -10L-14 -32L20 -26L24 24L-24 26Z", PALE),
        solid("M-116 6L-100 -16L-62 -16L-44 10L-48 52L-72 68L-106 58L-118 36Z", PALE),
        stroke("M-116 12L-92 14M-116 35L-92 34M-80 -14L-76 6L-62 10", width=5),
    ]


def left_fist():
    return [
        _hanging_arm(),
        solid("M-26 -14L-4 -34L30 -28L46 2L28 32L-16 26Z", WHITE),
        solid("M-12 76L10 52L54 52L72 80L66 120L44 134L2 130L-14 110Z", WHITE),
        stroke("M14 130L14 106M40 132L40 108M-12 94L4 90M28 -26L20 -10L28 0", width=5),
    ]


def _paw(colour):
    talons = [group(solid("M-11 20Q-14 50 -2 70Q2 46 12 20Z", WHITE, 6), turn=turn) for turn in (-32, 0, 32)]
    return "".join(talons) + solid("M-22 -38L-8 -30L4 -44L14 -30L30 -34Q48 30 0 34Q-46 30 -22 -38Z", colour)


_TUFT = "M-28 0Q-26 -34 8 -32L40 -34L34 -20L54 -8L40 2L48 24L26 22L16 40L0 28Q-26 26 -28 0Z"


def right_claw():
    return [_reaching_arm(), group(solid(_TUFT, PALE), mirror=True), group(_paw(PALE), x=-58, y=24, turn=128)]


def left_claw():
    return [_hanging_arm(), solid(_TUFT, WHITE), group(_paw(WHITE), x=30, y=86, turn=14)]


def right_hammer():
    hammer = group(
        tube("M0 56L0 -70", GREY, 10),
        solid(whole("M0 -108L38 -114L38 -56L0 -62"), WHITE),
        stroke(twin("M22 -108L22 -62"), SEAM, 6),
        x=-72, y=36, turn=-8,
    )
    return [_reaching_arm(), ball(-4, -2, 34, 31, PALE), hammer, _fist(-72, 36, 24, PALE)]


def left_shield():
    shield = group(
        solid(whole("M0 -58Q24 -42 52 -44Q58 36 0 66"), WHITE),
        path(whole("M0 -40Q18 -29 37 -29Q38 26 0 48"), GREY, 4),
        solid(burst(0, 2, 28, 13, 4), WHITE, 5),
        x=30, y=80, turn=-6,
    )
    return [_hanging_arm(), ball(6, -2, 36, 32, WHITE), stroke("M-24 8Q8 -6 38 10", SEAM, 5), shield]


def _pauldron():
    return (
        solid("M8 -26L44 -62L40 -12Z", PALE, 6)
        + solid("M-28 16Q-34 -36 12 -34Q44 -30 70 -8L48 4L58 30Q14 40 -28 16Z", WHITE)
        + circle(10, 0, 11, GREY, 5)
    )


def right_blade():
    blade = group(
        tube("M0 42L0 -20", GREY, 9),
        solid(whole("M0 -196L24 -158L17 -70L26 -58L14 -34L0 -34"), WHITE),
        stroke("M0 -156L0 -56", SEAM, 5),
        solid(whole("M0 -48L16 -38L42 -52Q38 -22 0 -22"), PALE, 6),
        circle(0, 46, 10, WHITE, 6),
        x=-76, y=38, turn=-7,
    )
    return [_reaching_arm(), group(_pauldron(), mirror=True, scale=0.85), blade, _fist(-76, 38, 24, PALE)]


def left_gauntlet():
    return [
        _hanging_arm(),
        _pauldron(),
        solid(burst(26, 104, 50, 32, 8), PALE, 6),
        solid("M-2 50L30 56L78 38L58 94L0 92Z", WHITE),
        _fist(26, 106, 33),
    ]


BODIES = (boulder_body, furry_body, armoured_body, crystal_body, winged_body)
ARMS = ((right_fist, left_fist), (right_claw, left_claw), (right_hammer, left_shield), (right_blade, left_gauntlet))
