"""The parchment map behind the menus."""

from draw import CREAM, group, star, stroke

from .brush import HEIGHT, WIDTH, box, flat, form, inked, oval, put, rounds, spread, stamps, tint
from .land import ripples
from .plants import cactus, palm
from .props import castle, house, sailboat
from .wilds import pyramid

PAPER, SEPIA = "#F0DCAC", "#A8804E"
COAST = ("M150 150q70-60 160-26t170-10 140 70-10 150 30 150-40 150 10 140-90 110-130 30-90 90-140-10-50-130"
         "-10-140 20-130-40-150 30-150 40-144z"
         "M480 1090q50-50 120-26t30 80-110 30-40-84z")
ROAD = "M220 900q140-10 190-90t-90-130-70-130 190-80-10-190"


def compass():
    rims = stroke(rounds((0, 0, 52), (0, 0, 44)), SEPIA, 2)
    points = group(star(0, 0, 50, 12, "#C9A66E", 4, 0), turn=45) + star(0, 0, 76, 15, SEPIA, 4, 0)
    return rims + points + flat("M0-76V0l-11-11zM76 0H0l11-11zM0 76V0l11 11zM-76 0H0l-11 11z", CREAM)


def chart():
    yield flat(box(0, 0, WIDTH, HEIGHT), "#C4D2B8") + ripples("#9AB4A4", 44, 40, 1250)
    yield stroke("".join(f"M0 {at}h720M{at} 0v1280" for at in range(120, HEIGHT, 160)), SEPIA, 1.5, 0.2)
    yield stroke(COAST, "#D5DCBC", 46) + flat(COAST, PAPER) + stroke(COAST, SEPIA, 4)
    yield flat(oval(220, 450, 100, 80) + oval(490, 580, 90, 60), "#D9D89C") + flat(oval(480, 760, 100, 60), "#EECB90")
    yield stroke("M300 300q40 70 10 120t50 110-10 100-130 90-108 30", "#A3C4BC", 9)
    yield inked(oval(356, 560, 44, 26), "#B4D0C4")
    mountain = form("M-46 0L0-72 46 0z", "#D2B488", "M0-72L46 0H10z") + flat("M0-69l-15 24 11-3 6 8 12-6z", CREAM)
    yield put(mountain, (260, 230, 1), (200, 270, 0.9), (330, 270, 1.2), (260, 310, 0.8))
    yield put(mountain, (590, 420, 0.9), (550, 450, 0.7))
    woods = spread(13, 400, 520, 140, 280) + spread(9, 550, 630, 440, 560) + spread(6, 770, 850, 150, 260)
    yield stroke(stamps("v10", woods), SEPIA, 4) + inked(stamps("h-14l14-34 14 34z", woods), "#A8BC7C")
    yield f'<g stroke-dasharray="3 15">{stroke(ROAD, "#B8644E", 6)}</g>'
    sights = put(castle("#E4C898", "#B8644E"), (480, 280, 0.42)) + put(pyramid(), (500, 780, 0.33))
    sights += put(house("#C9704E"), (220, 950, 0.32), (290, 930, 0.26))
    yield tint(sights + put(cactus(), (460, 840, 0.25)) + put(palm(), (540, 1140, 0.24)), PAPER, 0.2)
    yield stroke("M584 1100l22 22m0-22-22 22", "#B8644E", 6) + put(compass(), (140, 1140, 1))
    yield put(sailboat("#B88E5E"), (350, 1150, 0.9))
    yield stroke(box(0, 0, WIDTH, HEIGHT), SEPIA, 90, 0.14) + stroke(box(0, 0, WIDTH, HEIGHT), "#DDBE86", 44)
    yield stroke(box(22, 22, 676, 1236), SEPIA, 4) + stroke(box(12, 12, 696, 1256), SEPIA, 1.5)
