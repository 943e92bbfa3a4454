"""The first seven pets, each carrying a hint of what it does."""

from draw import CREAM, GEM, GOLD, INK, RED, TICKET, VIOLET, WHITE, circle, ellipse, group, path, rect, stroke
from items.props import AMBER, BARK, BLUE, BONE, CRIMSON, ICE, LEAF, ORANGE, PINK, PURPLE, YELLOW
from items.props import bead, cheeks, coin, flame, gem, skull, smile, sparkle, sword
from items.props import fine_ball as ball, fine_pair as pair, fine_solid as solid, fine_tube as tube
from items.shapes import puff

from .features import eyes, face, feet


def radio_pup():
    fur = "#F0C58C"
    return [
        stroke("M46 120L34 58", width=5),
        bead(33, 52, 8, RED),
        stroke("M18 40Q10 52 18 64M48 40Q52 46 52 50", GEM, 4),
        solid("M34 114L72 110L74 156L38 158Z", LEAF),
        circle(49, 134, 6, YELLOW, 3.5),
        ball(96, 144, 33, 28, fur),
        stroke("M78 142Q76 156 88 154", width=4),
        feet(CREAM, 80, 114),
        solid("M134 62Q172 62 170 106Q154 118 140 96Z", BARK),
        ball(108, 92, 44, 38, fur),
        solid("M66 74Q72 42 110 44Q142 44 150 74Q110 62 66 74Z", BLUE),
        solid("M78 64Q50 68 54 110Q72 122 82 96Z", BARK),
        bead(104, 56, 10, ICE, 5),
        bead(127, 56, 10, ICE, 5),
        ellipse(120, 111, 17, 13, CREAM, 0),
        face(118, 94),
        ellipse(120, 101, 5, 4, INK, 0),
        path("M84 128Q106 136 128 128L110 150Z", RED, 4.5),
    ]


def ticket_bat():
    ticket = path("M-32 -18L32 -18L32 -6Q24 0 32 6L32 18L-32 18L-32 6Q-24 0 -32 -6Z", TICKET, 5) + skull(0, 0, 0.65)
    body = group(
        pair("M30 -6Q52 -44 78 -34Q90 -8 86 20Q74 6 64 24Q50 10 34 24Z", PURPLE),
        stroke("M76 -32Q62 -8 64 20M-76 -32Q-62 -8 -64 20", width=3.5),
        pair("M8 -32Q16 -56 38 -66Q48 -40 36 -16Z", VIOLET),
        ball(0, 0, 42, 39, VIOLET),
        x=96, y=86,
    )
    return [
        body,
        face(104, 86),
        path("M105 101L108 108L111 99Z", WHITE, 2),
        group(ticket, x=100, y=143, turn=-8),
        circle(82, 126, 7, VIOLET, 4.5),
        circle(113, 122, 7, VIOLET, 4.5),
    ]


def fever_fox():
    return [
        flame(66, 166, 1.6, CRIMSON, -22),
        flame(64, 160, 0.95, GOLD, -22, 0),
        ball(104, 146, 29, 26, ORANGE),
        ellipse(112, 148, 13, 16, CREAM, 0),
        feet(BARK, 90, 122),
        group(
            pair("M8 -30Q20 -58 42 -64Q50 -36 38 -12Z", ORANGE),
            path("M24 -32L36 -48L36 -24ZM-24 -32L-36 -48L-36 -24Z", BARK, 0),
            x=116, y=94,
        ),
        solid("M64 106Q74 98 76 84C84 52 148 52 156 84Q158 98 170 106Q150 132 116 132Q82 132 64 106Z", ORANGE),
        path("M73 107Q102 96 124 112Q142 98 161 107Q144 128 116 128Q88 128 73 107Z", CREAM, 0),
        face(123, 98),
        flame(121, 85, 0.32, YELLOW, line=0),
    ]


def crystal_hedgehog():
    shard = solid("M-13 -20L-15 -58L0 -78L15 -58L13 -20Z", GEM) + stroke("M0 -70L0 -30", ICE, 3)
    return [
        *(group(shard, x=88, y=136, turn=turn) for turn in (-88, 24, -60, -4, -32)),
        feet(PINK, 76, 124),
        ball(92, 132, 47, 38, PURPLE),
        solid("M90 140C84 92 144 84 154 122L174 130Q164 168 122 168Q92 168 90 140Z", BONE),
        circle(102, 104, 10, PINK, 5),
        face(129, 130, 14),
        bead(173, 128, 6, INK, 0),
        gem(68, 136, 12, GEM),
        sparkle(152, 66, 12, ICE),
    ]


def coin_hamster():
    return [
        circle(48, 154, 9, CREAM, 5),
        *(circle(x, 60, 16, AMBER, 5.5) + circle(x, 60, 7, PINK, 0) for x in (68, 128)),
        solid("M98 56C134 56 144 80 146 94Q160 112 146 126Q152 172 98 172Q44 172 50 126Q38 110 52 94"
              "C54 76 66 56 98 56Z", AMBER),
        path("M60 112Q70 96 98 104L106 78L114 104Q146 96 146 114Q136 130 134 160L74 162Q76 132 60 112Z", CREAM, 0),
        face(107, 94, 19),
        feet(PINK, 74, 126),
        coin(110, 143, 25, 5),
        ellipse(84, 140, 9, 8, AMBER, 4.5),
        ellipse(137, 138, 8, 8, AMBER, 4.5),
        sparkle(166, 82, 11),
    ]


def squire_rabbit():
    return [
        solid("M94 76C78 40 94 8 110 14C124 22 120 54 114 76Z", WHITE),
        solid("M68 84C42 60 38 22 56 20C76 20 88 52 88 76Z", WHITE),
        stroke("M58 38Q62 56 72 68M106 32L104 62", PINK, 7),
        solid(puff(54, 154, 10, 10, 6), WHITE),
        tube("M106 146L132 148", BLUE, 9),
        ball(90, 148, 28, 24, BLUE),
        stroke("M68 154Q90 163 113 154", GOLD, 5),
        feet(WHITE, 76, 108),
        path("M56 88L26 84L34 98L26 112L56 98Z", RED, 4.5),
        ball(92, 102, 41, 34, WHITE),
        path("M53 88Q92 68 130 86L123 77Q92 60 60 78Z", RED, 4.5),
        face(101, 105),
        sword(148, 116, 1.15, 16, line=5),
        ellipse(139, 148, 10, 9, WHITE, 5),
    ]


def boxing_dino():
    return [
        path("M76 54L62 40L60 64L42 62L52 84L36 92L60 106L42 122L64 132Z", YELLOW, 5),
        solid("M72 122Q46 146 18 128Q24 168 78 168Z", LEAF),
        ball(90, 140, 32, 31, LEAF),
        ellipse(99, 146, 16, 19, BONE, 0),
        feet(LEAF, 76, 110),
        solid("M56 84C54 36 126 34 134 68Q160 70 156 96Q150 118 102 118Q58 118 56 84Z", LEAF),
        eyes(108, 78, 16),
        stroke("M82 61L97 66M118 66L128 61M144 82L144 84", width=4),
        cheeks(84, 98, 0, 8),
        smile(122, 98, 12),
        path("M112 102L116 111L121 105Z", WHITE, 2.5),
        tube("M116 134L140 136", LEAF, 8),
        rect(130, 124, 14, 24, 4, WHITE, 4),
        ball(158, 135, 20, 18, CRIMSON),
        ball(80, 140, 17, 16, CRIMSON),
    ]


COMMON_PETS = (radio_pup, ticket_bat, fever_fox, crystal_hedgehog, coin_hamster, squire_rabbit, boxing_dino)
