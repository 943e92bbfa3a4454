"""The support unit: a flying cannon."""

from draw import GEM, GOLD, INK, RED, ellipse, eye, rect, stroke
from items.props import BLUE, FINE, ICE, IRON, STEEL, flame
from items.props import fine_ball as ball, fine_solid as solid, fine_tube as tube


def drone():
    return [
        flame(40, 108, 0.55, GEM, -90),
        rect(32, 94, 22, 28, 6, IRON, FINE),
        tube("M88 62L88 40", IRON, 4),
        ellipse(60, 36, 28, 7, ICE, 4.5),
        ellipse(116, 36, 28, 7, ICE, 4.5),
        ball(88, 36, 8, 8, RED),
        solid("M56 78L34 52Q56 48 76 64Z", RED),
        ball(88, 102, 46, 43, STEEL),
        rect(78, 76, 56, 35, 17, BLUE, 5),
        eye(97, 93, 9, 1),
        eye(119, 93, 8, 1),
        solid("M84 124L162 119L162 151L84 148Z", IRON),
        stroke("M138 124L138 146", GOLD, 6),
        rect(156, 113, 22, 44, 9, GOLD, FINE),
        ellipse(170, 135, 4, 13, INK, 0),
        ball(84, 136, 18, 18, GOLD),
    ]
