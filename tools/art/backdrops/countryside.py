"""The gentle hunting grounds."""

from draw import CREAM, GOLD, RED, WHITE, group, shade, stroke

from .brush import (
    arch, block, box, dots, fade, flat, form, glow, haze, inked, oval, pair, put, rod, slab, stamps, strew, tint,
)
from .land import (
    billows, birds, clouds, drift, firs, grass, ground, hills, peaks, pool, ripples, shafts, sky, skyline, sparkles,
    sun, trail, waterfall,
)
from .plants import bush, fern, flower, footing, mushroom, palm, tree
from .props import PANE, castle, fence, house, pumpkin, rock, sailboat, windmill, window


def meadow():
    air = "#DDF5F2"
    yield sky("#4DB2F2", "#8FD6FA", air) + sun(130, 270, 44)
    yield clouds((330, 330, 0.85), (620, 180, 1.3), (120, 130, 1)) + birds("#4F86B8", (236, 372), (280, 396))
    yield peaks("#8DB8E6", air, (250, 400), (420, 430), cap="#F2FAFF")
    yield hills("#A3DCA0", 520, 500, 540, 470, 490)
    yield tint(put(windmill(), (560, 500, 0.85)), air, 0.25)
    yield haze(put(tree("#58B860"), (350, 548, 0.3), (395, 540, 0.22)), air, 0.35)
    yield hills("#8FD37E", 560, 590, 560, 585) + billows(630, 26, "#6CBE6A")
    yield ground("#A0DE6E", "#54AE54") + trail("#F0D9A0", "#86CC64")
    yield put(fence(4), (590, 660, 1)) + put(tree("#5FC457", fruit=RED), (36, 672, 1.35))
    yield grass("#4FA84E") + strew([flower(WHITE), flower("#FF9DBB"), flower("#FFE680")], 15)
    yield put(rock("#B8B6C8"), (630, 880, 1.1)) + put(bush("#4DB257", CREAM), (30, 900, 1.1))
    yield pair(fern("#3C9A50"), 30, 1310, 1.5)


def giant_trunk(bark):
    d = "M-96 0q50-26 48-120l-6-580H54l-4 580q0 90 56 120q-44 8-70-14q-30 30-64 2q-30 20-68 12z"
    grain = stroke("M-24-120q-8-60 0-120M8-300q8-50 0-110M-28-380v-90", shade(bark, 0.2), 5)
    return form(d, bark, "M24-700h30l-4 580q0 90 56 120q-44 8-70-14q-20-60-12-200z") + grain


def forest():
    air = "#B5E8B0"
    yield sky("#2C7D68", "#7CCB98", "#E0F5B8") + firs(560, "#9AD6A4")
    yield haze(put(giant_trunk("#3F8A70"), (210, 640, 0.6), (440, 630, -0.6), (545, 640, 0.75)), air, 0.5)
    yield billows(255, 48, "#56AD80", 0) + billows(615, 36, "#5FB47E")
    yield ground("#6CBE68", "#25704F") + trail("#BBA874", "#54A460")
    yield put(giant_trunk("#8A5F45"), (30, 690, 1.05), (680, 676, 1.15))
    yield window(668, 420, 40, 52, "#5C3C34") + glow(668, 396, 70, PANE) + inked(arch(672, 660, 56, 92), "#D9824E")
    yield stroke("M662 658v-84M682 658v-84", "#B0643E", 3) + dots([(654, 620)], GOLD, 9)
    yield billows(160, 62, "#2F8A60", 0) + billows(60, 66, "#226E54", 0)
    vines = (150, 170), (262, 100), (500, 130)
    yield stroke(stamps("q14 50 0 100t0 90", vines), "#2F8A60", 5)
    yield flat(stamps("q12-18 28-8q-10 18-28 8q-18 6-26-10q16-6 26 10z",
                      ((x, y + down) for x, y in vines for down in (105, 150, 190))), "#3C9E66")
    yield shafts("#FFFBC4", 60, 220) + sparkles(12, 280, 640, "#F6FFA8")
    yield put(mushroom("#F0625D"), (42, 716, 1.5), (96, 690, 0.8)) + grass("#2F8552")
    yield strew([mushroom("#F5A04A"), bush("#3F9E5C"), flower("#BFD8FF")], 7, 860)
    yield pair(fern("#3FA562"), 0, 950, 0.9) + pair(fern("#1E6650"), 50, 1310, 1.7)


def lighthouse():
    tower = form("M-38 0l14-170h48L38 0z", CREAM) + flat("M-34-36l3-38h62l3 38zM-28-108l3-36h50l3 36z", RED)
    lamp = slab(-18, -204, 36, 34, PANE) + inked("M-28-202L0-232l28 30z", RED) + slab(-34, -176, 68, 10, "#5A6B9A")
    return tower + flat("M10-166h14L38 0H16z", "#3A2466", 0.15) + lamp + flat(arch(0, 0, 18, 28), "#5A6B9A")


def starfish(colour):
    return inked("M0-30l8 14 20 0-14 11 6 15L0 1l-20 9 6-15-14-11 20 0z", colour) + dots(((0, -9), (0, -17)), CREAM, 4)


def shell(colour):
    return inked("M-7 0l-15-16q2-20 22-20t22 20L7 0z", colour) + stroke("M-3-4l-8-22M3-4l8-22", shade(colour), 2)


def beach():
    yield sky("#35AEF0", "#8EDDFA", "#EAFBF6", bottom=520) + sun(380, 270, 42)
    yield clouds((270, 468, 1.1), (420, 468, 0.6), (600, 170, 1.2), (140, 130, 0.9))
    yield birds(WHITE, (440, 340), (480, 316), (280, 330))
    yield fade(box(0, 462, 720, 220), 462, 640, "#2B9FDE", "#3FCBE0", "#A2F2E2") + ripples(WHITE, 16, 475, 600)
    isle = put(lighthouse(), (620, 456, 0.85)) + put(rock("#A99BB0"), (640, 494, 1.7), (566, 496, 0.9), (716, 498, 1.3))
    yield haze(isle, "#C8EEFA", 0.15)
    yield put(sailboat("#D9704E"), (350, 490, 0.8))
    yield stroke(skyline(622, 610, 626, 612, 628, 614, 624, 612), WHITE, 16)
    yield ground("#FBE9B4", "#EFC27C") + stroke(skyline(640, 650, 642, 652, 640), "#EAD29C", 14)
    yield put(palm(), (30, 690, 1.3)) + ripples("#DDB070", 14, 810, 1270)
    shade_top = inked("M-84 0q10-66 84-66T84 0q-28-14-56 0q-28-14-56 0q-28-14-56 0z", RED)
    stripe = flat("M0-65Q-30-44-28-1q28-14 56 0Q30-44 0-65z", CREAM)
    yield group(rod("M0 0v130", CREAM, 5), shade_top, stripe, x=650, y=850, turn=-12, scale=0.9)
    sandcastle = footing(140) + castle("#F2CC84", "#E8B468")
    yield pool(520, 1090, 1.1, "#6FDCE4", "#E0B878") + put(rock("#A99BB0"), (660, 1120, 1.7), (30, 1270, 3))
    yield put(starfish("#FF8F70"), (250, 880, 0.9), (500, 960, 1))
    yield put(shell("#FFC9DA"), (420, 870, 0.8), (190, 1040, 1))
    yield put(sandcastle, (90, 940, 0.5))
    yield put(starfish("#C99BFF"), (250, 1160, 1.4)) + put(fern("#4FC06A"), (700, 1310, 1.5))


def haystack():
    straw = stroke("M-24-20l4-16M4-40l2-16M20-14l-2-14M-6-10v-12", "#D9A040", 3)
    return form("M-50 0q0-78 50-80q50 2 50 80z", "#F7CD62", "M14-77q36 12 36 77H24q6-50-10-77z") + straw


def autumn():
    air = "#FFE3B8"
    yield sky("#EE8F7C", "#FFC489", "#FFF0C4") + sun(330, 380, 62, "#FFFBE0")
    yield clouds((480, 290, 0.9), (180, 170, 1.2), (620, 120, 0.8), colour="#FFE9CE", under="#FBC6A4")
    yield birds("#B5645A", (250, 290), (290, 270), (330, 296)) + hills("#E8AE96", 440, 410, 470, 420, 450)
    yield billows(490, 22, "#E89A74") + hills("#F0B865", 490, 520, 480, 510)
    yield haze(put(house("#B8504A", "#FFE6C0"), (450, 506, 0.55)) + put(haystack(), (340, 536, 0.4)), air, 0.25)
    yield haze(put(tree("#E0603E"), (250, 540, 0.3), (205, 532, 0.24), (545, 520, 0.26)), air, 0.3)
    yield hills("#E2A04E", 560, 548, 590, 560) + tint(put(fence(9), (210, 640, 0.75)), air, 0.25)
    yield ground("#DDBB5A", "#B4753C") + trail("#F3D6A2", "#CFA450")
    yield put(tree("#EE6A3E", "#8A5A44"), (40, 676, 1.5)) + put(tree("#FFB534", "#8A5A44"), (690, 664, 1.4))
    yield put(haystack(), (690, 700, 0.9)) + grass("#A8742F", count=16)
    yield drift(7, 240, 620, "#E8583A", "#FFD45C") + drift(16, 820, 1270, "#DA5236", "#FFCB52")
    yield strew([pumpkin(), mushroom("#A8683F")], 6, 870) + pair(bush("#C9503A"), 40, 1290, 2.2)


def pagoda():
    storey = block(-44, -50, 88, 50, "#FFF0DC") + flat(arch(0, 0, 24, 34), "#C9505E")
    storey += stroke("M-40-46V0M40-46V0", "#C9505E", 6)
    storey += inked("M-82-56q40 2 52-26h60q12 28 52 26q-8 16-32 14H-50q-24 2-32-14z", "#5F7FAE")
    return put(storey, (0, 0, 1), (0, -76, 0.8), (0, -138, 0.62)) + rod("M0-190v-26", GOLD, 4)


def blossom():
    air = "#FFEAF0"
    yield sky("#8FC8F7", "#DCD8FA", air) + clouds((540, 170, 1.1), (170, 130, 0.9), under="#F5DDF0")
    yield peaks("#A9A8E2", air, (300, 280), cap=WHITE)
    cliff = "M380 660l14-170q4-50 50-54h276v224z"
    yield fade(cliff, 436, 660, "#A9B4D2", "#D9DAE8") + stroke("M410 446q10-10 40-10h270", "#A5D9B0", 20)
    yield waterfall(430, 428, 600, 50) + haze(put(pagoda(), (540, 432, 0.8)), air, 0.2)
    yield billows(560, 30, "#F9CADD") + hills("#B0E0A6", 590, 575, 610, 590)
    yield flat(oval(380, 640, 190, 34), "#A5E2F5")
    yield haze(rod("M270 636q80-62 160 0M270 610q80-62 160 0M282 602v24M326 582v24M374 582v24M418 602v24", RED, 5),
               air, 0.3)
    yield ground("#B4E48E", "#62B670") + trail("#F6E2CE", "#98D484")
    yield put(tree("#FFAECB", "#8A5A5A", "#FFE4EE"), (36, 680, 1.55), (716, 670, -1.15))
    yield grass("#5BAE66", count=16) + pool(470, 1040, 1.4, "#8FDAF2", "#D5CFD8")
    yield put(rock("#C4BED4"), (290, 1070, 1), (650, 1010, 0.9))
    yield strew([flower(WHITE), flower("#FF9DBB")], 7, 850, 960)
    yield drift(22, 200, 1270, "#FFD9E6", "#FF9FC0") + pair(bush("#F58FB6", CREAM), 40, 1290, 2.1)
