"""Home ground: the pets' garden, the village and the title's dawn."""

from draw import CREAM, GEM, GOLD, RED, WHITE, stroke

from .brush import (
    WOOD, arch, block, bunch, dots, fade, flat, form, haze, inked, oval, pair, put, rod, spread, stamps, strew, tint,
)
from .land import (
    TUFT, billows, birds, clouds, drift, firs, grass, ground, hills, peaks, pool, rainbow, rays, sky, sparkles, sun,
)
from .plants import bush, fern, flower, footing, pine, tree
from .props import barrel, bunting, castle, fence, house, lamp_post, rock


def kennel():
    walls = footing(80) + form("M-56 0v-74L0-120l56 46V0z", "#FFE2A8", "M34 0v-92l22 18V0z")
    paw = dots([(0, -80)], WOOD, 13) + dots(((-10, -89), (0, -94), (10, -89)), WOOD, 6)
    return walls + inked(arch(0, 0, 52, 62), "#7A5050") + rod("M-68-68L0-124l68 56", "#EE6F5E", 16) + paw


def garden():
    yield sky("#5FBEF5", "#B4E8FA", "#F0FBEA", bottom=460) + rainbow(380, 400, 250)
    yield clouds((160, 260, 0.9), (600, 200, 1))
    yield hills("#ACE0A0", 330, 310, 340, 305, foot=460) + billows(376, 32, "#72C478", 460)
    yield ground("#AAE47C", "#5CB65C", 420) + put(fence(19, "#FFF8EE"), (-8, 428, 1))
    yield stroke("M0 560h720M0 720h720M0 900h720M0 1100h720", CREAM, 80, 0.08)
    yield put(tree("#62C462", fruit="#FFA24A"), (50, 470, 1.25)) + put(kennel(), (600, 476, 1.05))
    yield put(bush("#58B868", "#FFB0D0"), (200, 450, 0.75), (470, 448, 0.65), (716, 500, 0.9))
    yield inked("M506 500l6-18h36l6 18z", GEM) + bunch(RED, (140, 520, 15)) + grass("#62B656", 500, 36)
    yield inked("".join(oval(x, y, 30, 11) for x, y in ((590, 504), (556, 540), (590, 580))), "#EAE2D0")
    yield pool(540, 1060, 1.3, "#7FD8F2", "#DDD6C8") + put(rock("#C4BED4"), (380, 1086, 0.9))
    for colour, x, y in ((WHITE, 36, 640), ("#FFE680", 680, 720), ("#FF9DBB", 44, 880), ("#C9B0FF", 676, 930)):
        yield put(flower(colour), (x - 16, y, 1), (x + 18, y + 14, 1.1), (x - 6, y + 40, 1.2))
    yield flat(stamps("q-22-20-18 2t18 2q14 20 18-2t-18-2z", ((270, 330), (440, 290), (110, 760))), "#FFF0A0")
    yield strew([flower(WHITE), flower("#FF9DBB")], 6, 1130, 1260) + pair(bush("#45A85A", "#FFD0E0"), 40, 1290, 2.1)


def stall():
    posts = footing(80) + rod("M-58 0v-120M58 0v-120", WOOD, 6)
    fruit = dots(((-44, -52), (-28, -56), (-12, -52)), RED, 18) + dots(((12, -52), (28, -56), (44, -52)), GOLD, 18)
    awning = inked("M-60-150H60l15 42" + "q-15 22-30 0" * 5 + "z", "#EE6F6E")
    stripes = flat("M-36-148h24l-3 40q-15 20-30 0zM12-148h24l9 40q-15 20-30 0z", CREAM)
    return posts + fruit + block(-66, -48, 132, 48, "#D49A62") + awning + stripes


def village():
    air = "#DDF3F5"
    yield sky("#4DB2F2", "#9ADCFA", air, bottom=600) + sun(110, 100, 40) + clouds((470, 340, 0.6), (560, 130, 1.1))
    yield peaks("#92BCE6", air, (160, 300), (590, 320), cap=WHITE, foot=600)
    yield hills("#A8DEA0", 480, 450, 420, 450, 480, foot=600)
    yield haze(put(castle("#FFF4E0", "#5F86E0"), (360, 440, 0.66)), air, 0.3) + billows(520, 30, "#78C47C", 600)
    yield ground("#A0DE6E", "#58B058", 560)
    square = "M330 556h60q10 44 130 56q230 30 230 160T560 936q-130 34-20 344H180"
    square += "q110-310-20-344Q-30 902-30 772T200 612q120-12 130-56z"
    yield stroke(square, "#C9B088", 12) + fade(square, 560, 1280, "#F7E6BC", "#E4C494")
    cobbles = spread(34, 650, 890, 50, 640) + spread(14, 930, 1270, 250, 440)
    yield stroke(stamps("h20", cobbles[::2]), "#E0C496", 13) + stroke(stamps("h14", cobbles[1::2]), "#FCF0D2", 12)
    yield flat(oval(360, 724, 150, 46), "#FCF0D2")
    yield stroke(oval(360, 724, 150, 46) + oval(360, 724, 122, 34), "#DDBE8C", 5)
    yield tint(put(house("#F2B04A"), (236, 562, 0.66)) + put(house("#58B8A4"), (486, 562, 0.66)), air, 0.25)
    yield put(house("#EE6F5E"), (84, 612, 1.2)) + put(house("#6F8FE8"), (640, 612, 1.2)) + bunting(170, 56)
    yield put(stall(), (650, 740, 0.9)) + put(lamp_post(), (60, 750, 0.9)) + put(barrel(), (22, 770, 0.7))
    yield flat(stamps(TUFT, spread(7, 960, 1260, 10, 170) + spread(7, 960, 1260, 550)), "#4FA84E")
    yield pair(put(flower(WHITE), (0, 0, 1.1)) + put(flower("#FF9DBB"), (50, 40, 1.2), (-50, 60, 1.2)), 100, 1010)
    yield pair(bush("#4DB257", "#FFD0E0"), 30, 930, 1) + pair(fern("#3C9A50"), 30, 1310, 1.5)


def title():
    air = "#FFC8A0"
    yield sky("#2C2C7C", "#6A54B4", "#EE8AA0", "#FFDC94", bottom=860) + sparkles(16, 10, 300)
    yield rays(360, 720, 16, "#FFF0C0", 0.11, 820) + sun(360, 720, 120, "#FFF6D0")
    yield clouds((70, 560, 1.2), (660, 520, 1.1), (620, 130, 0.7), colour="#FFCDBE", under="#E89AB0")
    yield birds("#6A4488", (200, 540), (240, 516), (470, 560))
    yield peaks("#9A72BC", air, (90, 600), (680, 590), cap="#FFE4DC", foot=860)
    yield hills("#B884B4", 770, 790, 800, 740, 760, foot=900)
    yield haze(put(castle("#7A58A4", "#54408C"), (570, 756, 0.55)), air, 0.15) + firs(880, "#7A68A8", 920)
    yield hills("#4F7F94", 850, 890, 900, 860, foot=1060)
    yield put(pine("#35647A", "#5A94A0"), (40, 980, 1.2), (690, 990, 1.05))
    crest = "M-9 1030Q110 1000 190 934Q250 884 360 884T530 934Q610 1000 729 1030"
    yield fade(crest + "V1280H-9z", 884, 1280, "#9ADA6C", "#469E5E", "#235A54") + stroke(crest, "#F2F0A0", 7)
    yield flat(oval(360, 912, 110, 18), "#D5EE8C", 0.5) + grass("#357F54", 1020)
    yield put(rock("#A8A0C4"), (540, 975, 1), (584, 996, 0.6))
    yield rod("M172 966V760", WOOD, 6) + form("M168 766q-30-14-56 2t-56 0l22 28-16 32q26 8 52-6t54 0z", RED)
    yield bunch(GOLD, (172, 754, 8))
    yield put(flower(CREAM), (230, 970, 0.9), (480, 990, 1), (90, 1090, 1.2), (640, 1110, 1.2), (260, 1220, 1.4))
    yield drift(7, 560, 1000, "#FFE9B0") + pair(fern("#1E5050"), 30, 1310, 1.7)
