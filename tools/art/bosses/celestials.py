"""The hidden monster's last six heads: rulers of the sky."""

from draw import CREAM, GEM, GOLD, RED, VIOLET, WHITE, ball, circle, path, stroke, tube
from items.props import AMBER, BLUE, CRIMSON, ICE, NIGHT, ORANGE, PINK, PURPLE, TEAL, YELLOW
from items.props import bead, crown, gem, glow, sparkle
from items.shapes import burst, pair, puff, solid, twin, whole

from .faces import front, glare, grin, lamps, muzzle


def sun_lion():
    return [
        glow(0, -4, 116, YELLOW),
        solid(burst(0, -14, 99, 72, 14), GOLD),
        solid(puff(0, -4, 66, 62, 11), CRIMSON, 6),
        ball(0, 6, 57, 52, GOLD),
        glare(-2),
        muzzle(CREAM),
        crown(-3, -38, 0.95, jewel=GEM),
    ]


def moon_spirit():
    return [
        glow(0, -4, 116, VIOLET),
        solid(whole("M0 -34C56 -34 78 -66 56 -110C136 -66 116 56 0 60"), YELLOW),
        solid(whole("M0 -52Q58 -52 58 4Q52 56 0 70"), PURPLE),
        front(path(whole("M0 -16Q24 -40 48 -26Q58 36 0 60"), ICE, 5)),
        glare(4, VIOLET),
        front(stroke("M-10 38Q0 44 10 38", width=5), gem(0, -34, 12, GEM)),
        solid(burst(0, -86, 25, 12, 5), WHITE, 5),
        sparkle(-98, 52, 13, ICE),
        sparkle(40, -68, 9, ICE),
    ]


def jackal_king():
    return [
        glow(0, -4, 116, GEM),
        solid(whole("M0 -66Q66 -68 82 -20L102 40L62 72L0 50"), GOLD),
        stroke(twin("M56 -18L74 -26M56 6L84 0M54 30L92 26M52 48L74 54"), BLUE, 9),
        pair("M16 -44Q22 -88 48 -112Q68 -70 52 -24Z", NIGHT),
        path(twin("M32 -50L46 -88L49 -42Z"), GOLD, 0),
        solid(whole("M0 -52Q58 -52 56 6Q44 64 0 68"), NIGHT),
        glare(-2, GEM),
        muzzle(VIOLET, 36),
        solid(whole("M0 -68L18 -44L52 -40L56 -26L0 -28"), GOLD, 5),
        gem(-2, -41, 11, RED),
    ]


def phoenix():
    return [
        glow(0, -4, 116, ORANGE),
        pair("M40 46Q92 50 104 14L88 12Q118 -8 116 -40L96 -30Q108 -62 94 -90Q76 -46 40 -34Z", GOLD),
        pair("M6 -44Q12 -92 58 -102Q58 -60 30 -36Z", ORANGE, 6),
        solid(whole("M0 -114Q36 -76 12 -40L0 -40"), YELLOW, 6),
        solid(whole("M0 -54Q60 -54 62 0L74 28L54 32L52 56L28 54L0 74"), CRIMSON),
        glare(-4),
        solid("M-10 6Q14 12 12 32Q-4 36 -24 60Q-46 22 -10 6Z", GOLD, 5),
        gem(-8, -32, 13, TEAL),
    ]


def jade_dragon():
    return [
        glow(0, -4, 116, TEAL),
        tube(twin("M26 -44Q34 -84 68 -100M44 -80L34 -102M38 -68L78 -70"), GOLD, 9, 6),
        solid(whole("M0 -78L16 -54L62 -50L100 -38L78 -14L106 8L76 20L86 50L36 54L0 88"), WHITE),
        ball(0, -2, 60, 52, TEAL),
        glare(-12, YELLOW),
        front(
            tube(twin("M34 26C64 14 58 70 92 62"), GOLD, 3, 4),
            solid(whole("M0 10Q40 2 42 32Q40 62 0 62"), "#A5F0D6", 6),
            stroke(twin("M12 20L15 23"), width=6),
            bead(0, -38, 11, RED),
        ),
        grin(37),
    ]


def star_emperor():
    return [
        glow(0, -4, 116, YELLOW),
        circle(0, -20, 84, "none", 17),
        circle(0, -20, 84, "none", 8, ink=YELLOW),
        pair("M44 44Q98 52 110 16L94 14Q124 -4 126 -36L106 -26Q120 -50 116 -74Q88 -30 44 -24Z", WHITE),
        solid(whole("M0 -50L60 -44L66 34L34 64L0 78"), GOLD),
        front(path(whole("M0 -20L48 -24L46 20L18 32L12 56L0 60"), NIGHT, 5)),
        lamps(2, ICE),
        solid(whole("M0 -114L20 -66L42 -92L50 -58L76 -72L62 -24L0 -18"), AMBER),
        gem(-3, -48, 20, PINK, 5),
        bead(-42, -40, 7, GEM),
        bead(38, -40, 7, GEM),
        sparkle(-92, -94, 15, WHITE),
        sparkle(92, -94, 15, WHITE),
    ]


CELESTIALS = (sun_lion, moon_spirit, jackal_king, phoenix, jade_dragon, star_emperor)
