"""The five grand pets, each in a glow of its own."""

from draw import CREAM, GEM, GOLD, GREEN, INK, RED, VIOLET, WHITE, circle, ellipse, group, path, rect, stroke
from items.props import AMBER, BLUE, BONE, CRIMSON, ICE, MAW, NIGHT, ORANGE, PINK, PURPLE, TEAL, YELLOW
from items.props import bead, bolt, cheeks, coin, crown, gem, glow, sparkle
from items.props import fine_ball as ball, fine_pair as pair, fine_solid as solid, fine_tube as tube
from items.shapes import burst, whole

from .features import eyes, face, feet


def thunder_lion():
    return [
        glow(96, 96, 92, ORANGE),
        tube("M56 148Q24 146 26 112", GOLD, 5),
        bolt(26, 94, 1.05, line=5),
        feet(AMBER, 58),
        ball(88, 144, 44, 27, GOLD),
        feet(GOLD, 88, 118),
        solid(burst(116, 88, 68, 50, 11), CRIMSON),
        circle(88, 62, 11, GOLD, 5),
        circle(146, 62, 11, GOLD, 5),
        ball(118, 92, 39, 35, GOLD),
        ellipse(126, 108, 16, 12, CREAM, 0),
        face(124, 93, 16),
        path("M120 98L130 98L125 104Z", INK, 2),
        stroke("M100 76L114 81M135 81L146 76", width=4),
        crown(118, 60, 0.62, jewel=GEM, line=5),
        sparkle(32, 40, 12),
    ]


def treasure_toad():
    return [
        glow(96, 96, 92, YELLOW),
        solid("M62 78L50 58L22 70L34 86C0 112 8 160 54 156L84 110Z", CRIMSON),
        coin(32, 54, 12),
        coin(50, 44, 11),
        stroke("M34 87L58 78", GOLD, 5),
        ball(60, 152, 22, 20, AMBER),
        solid("M56 130Q56 102 74 90C68 56 108 54 112 78L126 78C130 54 166 58 160 90Q176 104 172 130"
              "Q168 172 114 172Q58 172 56 130Z", GOLD),
        ellipse(120, 146, 32, 21, CREAM, 0),
        eyes(119, 86, 26),
        cheeks(120, 106, 38, 7),
        path("M96 106Q120 114 146 106Q138 128 121 128Q102 128 96 106Z", MAW, 4),
        ellipse(121, 122, 10, 4, RED, 0),
        coin(121, 151, 16),
        feet(GOLD, 50, 88, 154),
        crown(118, 72, 0.78, 4, line=5),
        sparkle(170, 40, 12),
    ]


def jewel_deer():
    antlers = tube("M10 0Q16 -22 36 -34M18 -16L12 -36M-10 0Q-16 -22 -36 -34M-18 -16L-12 -36", GEM, 5)
    return [
        glow(96, 96, 92, GEM),
        group(antlers, gem(41, -35, 12, PINK), gem(-41, -35, 12, PINK), x=118, y=58),
        solid("M46 132Q18 126 22 102Q48 104 56 122Z", GEM),
        tube("M76 150L76 165M116 142L122 165", GEM, 10),
        tube("M57 146L53 167M100 150L100 167", ICE, 10),
        ball(84, 134, 41, 24, WHITE),
        solid("M90 130Q58 134 56 110L64 110Q46 98 48 78Q86 88 90 130Z", VIOLET),
        group(pair("M28 -4Q44 -24 62 -18Q58 6 32 10Z", ICE), x=118, y=76),
        ball(118, 88, 39, 34, WHITE),
        face(125, 93, 16),
        gem(123, 69, 10, GEM, 3.5),
        gem(116, 134, 11, PINK),
        sparkle(166, 138, 12, ICE),
        sparkle(30, 50, 10, ICE),
    ]


def sage_owl():
    return [
        glow(96, 96, 92, GREEN),
        solid("M58 104Q30 96 12 70Q4 100 22 112L14 116Q28 150 62 146Z", BLUE),
        ball(92, 120, 46, 50, BLUE),
        feet(GOLD, 76, 108),
        ellipse(98, 146, 25, 18, ICE, 0),
        stroke("M82 144Q88 151 94 144M98 152Q104 159 110 152", BLUE, 3),
        circle(80, 106, 19, CREAM, 4.5),
        circle(119, 106, 19, CREAM, 4.5),
        eyes(102, 106, 19),
        path("M93 118L111 119L101 133Z", GOLD, 4),
        solid("M58 74Q72 46 66 30L46 32Q64 2 90 16Q112 36 124 72Z", PURPLE),
        solid("M38 82Q90 56 144 76Q140 88 92 84Q50 94 38 82Z", PURPLE),
        path(burst(90, 48, 13, 6, 5), YELLOW, 3),
        group(rect(-20, -22, 40, 46, 5, CRIMSON, 5), rect(-20, 15, 40, 10, 4, BONE, 4), sparkle(0, -4, 13),
              x=152, y=140, turn=12),
        sparkle(164, 92, 11),
        sparkle(150, 40, 9, GREEN),
    ]


def party_star():
    confetti = ((24, 44, RED), (168, 152, GREEN), (164, 34, GEM), (26, 160, VIOLET), (48, 20, TEAL))
    shape = whole("M0 34Q12 36 24 68Q68 66 74 80Q72 94 42 116Q56 154 46 164Q32 168 0 144")
    return [
        glow(96, 96, 94, PINK),
        tube("M52 114Q30 108 28 124Q28 138 14 136", GEM, 4, line=3),
        tube("M140 114Q162 104 164 120Q166 132 178 126", RED, 4, line=3),
        group(solid(shape, YELLOW), x=96),
        group(solid("M-22 0L0 -42L22 0Q0 10 -22 0Z", PINK), stroke("M-9 -16L12 -10", NIGHT, 4), bead(0, -42, 7, GEM),
              x=98, y=58, turn=12),
        eyes(103, 98, 19),
        cheeks(103, 113, 28, 7),
        path("M93 112L115 112Q114 130 104 130Q94 130 93 112Z", MAW, 3.5),
        ellipse(104, 124, 6, 4, RED, 0),
        *(sparkle(x, y, 11, colour) for x, y, colour in confetti),
    ]


RARE_PETS = (thunder_lion, treasure_toad, jewel_deer, sage_owl, party_star)
