"""The harsh hunting grounds."""

from draw import CREAM, GEM, GOLD, INK, RED, VIOLET, WHITE, stroke

from .brush import (
    WOOD, arch, box, bunch, dice, dots, fade, flat, form, glow, haze, inked, oval, pair, put, rod, slab, spread, stamps,
)
from .land import (
    billows, birds, clouds, firs, grass, ground, hills, peaks, pool, ripples, sky, skyline, sparkles, sun, trail,
)
from .plants import bare_tree, cactus, fern, footing, mushroom, palm, pine, reeds
from .props import PANE, crystals, house, lantern, rock

CRACK = "l22 6 12-8 26 8m-26-8 4-10"


def pyramid():
    courses = stroke("M-38-160H8M-76-120H16M-114-80H24M-152-40H32M-20-120v-40M-50-80v-40M-10-40v-40M-96-40v-40",
                     "#E0A860", 3)
    sides = flat("M-190 0L0-200 40 0z", "#F7C878") + flat("M0-200 40 0h140z", "#D4925C")
    return sides + courses + flat("M0-200l-32 34h62z", "#FFF0A8") + flat(arch(-56, 0, 30, 38), "#A8684A")


def desert():
    air = "#FFEBC0"
    yield sky("#4CB8DE", "#B4E4DE", "#FFE6A8") + sun(190, 300, 58, "#FFFCE0") + birds("#8A7A78", (330, 280), (372, 304))
    yield clouds((580, 190, 0.9), colour="#FFFAEA", under="#E8EEDC")
    yield haze(put(pyramid(), (270, 530, 0.65)), air, 0.45) + haze(put(pyramid(), (500, 540, 1.2)), air, 0.1)
    yield hills("#F5CC88", 500, 540, 520, 545, 510) + haze(put(palm(), (160, 570, 0.3), (200, 574, -0.24)), air, 0.35)
    yield hills("#EDB46E", 590, 560, 600, 555)
    yield flat("M240 560q60 30-30 80h300q-20-30-50-41Q360 590 240 560z", "#DC9F64")
    yield ground("#FADB98", "#E5A45C") + ripples("#D4964F", 30, 800, 1270) + ripples("#EEC27C", 6, 660, 790)
    yield put(cactus(), (50, 690, 1.35), (680, 668, 0.85)) + put(rock("#CE8A62"), (700, 700, 1.2))
    yield put(rod("M-60 0q-10-50 20-66M-24 2q-8-60 22-76M14 2q-4-50 22-62M48 0q0-30 16-40", CREAM, 8), (570, 920, 0.9))
    yield put(rock("#D4946A"), (140, 880, 0.9), (470, 1160, 1.3)) + put(cactus(), (70, 980, 0.6), (610, 1110, 0.7))
    yield pair(fern("#7FAE78"), 30, 1300, 1.2)


def snowman():
    body = footing(50) + bunch(WHITE, (0, -34, 40)) + bunch(WHITE, (0, -92, 29))
    scarf = rod("M-22-68q22 12 44 0M12-62l6 24", RED, 8) + rod("M-38-46l-24-20M38-46l24-20", WOOD, 2)
    face = dots(((-13, -98), (7, -98), (-2, -42), (-2, -26)), "#4A4466", 7) + flat("M-2-93l-24 7 24 3z", "#FF8A3D")
    return body + scarf + face + inked("M-20-114l6-26h28l6 26z", "#5F7FAE")


def snowfield():
    air = "#D2E6FA"
    yield sky("#2C3E8C", "#5F8AD6", air) + sparkles(14, 20, 380)
    for colour, heights in (("#7DF5CE", (290, 220, 280, 190, 240)), ("#D9A8FF", (170, 130, 180, 90, 140))):
        yield "".join(stroke(skyline(*(y - w // 2 for y in heights)), colour, w, 0.2) for w in (90, 48, 14))
    yield peaks("#93AEE6", air, (130, 350), (600, 340), (380, 300), cap=WHITE) + firs(590, "#A3C2E8")
    yield hills("#DCEAFB", 570, 600, 590, 560)
    igloo = form("M-70 0a70 66 0 0 1 140 0z", "#F5FAFF", "M20-63q50 16 50 63H40q4-40-20-63z")
    igloo += stroke("M-64-22H64M-50-44H50M-20-44v22M26-44v22M0-64v20", "#B8CDEE", 3) + inked(arch(-16, 0, 40, 38), PANE)
    yield haze(put(igloo, (360, 616, 0.8)), air, 0.15)
    yield ground("#F6FAFF", "#B2CBF0") + trail("#DCE8FA")
    yield put(pine("#3E8E8C", WHITE), (40, 680, 1.6), (690, 660, 1.35)) + put(snowman(), (650, 930, 0.95))
    yield pool(250, 1040, 1.4, "#A8E4F7", WHITE) + put(crystals("#A8E4F7"), (50, 920, 0.8), (560, 1180, 0.9))
    yield dots(spread(50, 0, 1280), WHITE, 8, 0.85) + billows(1270, 56, "#F0F6FF", 1280)


def spikes(y, length, colour, step=70):
    """A row of rock teeth: they hang from the height `y`, or stand on it if `length` is negative."""
    teeth = ""
    for x in range(-30, 720, step):
        reach = round(length * dice.uniform(0.35, 1))
        teeth += f"M{x} {y}q{step // 3} {reach // 4} {step // 2} {reach}q7 {reach // 12} 14 0"
        teeth += f"q{step // 6} {-reach * 3 // 4} {step // 2} {-reach}z"
    return flat(teeth, colour)


def volcano():
    lava = "#FF7A33"
    yield sky("#3A1D45", "#9C3548", "#FF9A52") + glow(380, 330, 230, "#FFB04A", 0.7)
    yield haze(bunch("#6B4560", (400, 200, 52), (470, 150, 66), (340, 130, 56), (376, 262, 36), (570, 110, 60),
                     (420, 80, 70)), "#7A3048", 0.3)
    yield peaks("#8A3F52", "#E8744E", (60, 430), (680, 410))
    yield fade("M40 660Q270 510 316 326q64-16 128 0Q490 510 720 660z", 320, 660, "#552C48", "#96484C")
    yield flat("M410 322l34 4Q490 510 720 660H520Q430 520 410 322z", INK, 0.18)
    yield fade("M316 326q64-20 128 0q14 60 46 110q-14 22-28-4t-34-56q-12-6-8 30t-20 16q-2-50-14-44"
               "q-14 60 14 110t10 124h-44"
               "q26-70 0-116t-14-116q-14-8-30 40q-14 30-30 10q16-50 24-104z", 320, 600, "#FFE066", lava, "#F0603A")
    yield flat(oval(380, 326, 52, 7), "#FFF6C0")
    yield dots(((330, 280), (440, 270), (474, 300), (296, 250), (410, 240)), GOLD, 13) + spikes(630, -90, "#63344A")
    yield fade(box(0, 606, 720, 50), 606, 640, lava, "#FFD45C") + ground("#84535A", "#38243E")
    yield put(rock("#553A52"), (20, 680, 2.8), (704, 672, 2.4))
    yield stroke(stamps(CRACK, spread(6, 670, 800)), "#68414F", 3)
    embers = stamps(CRACK, spread(12, 830, 1270))
    yield stroke(embers, lava, 10, 0.25) + stroke(embers, "#FFA843", 3)
    yield pool(110, 900, 1, "#FF9A33", "#46293F") + pool(520, 1090, 1.6, "#FF9A33", "#2E1E36")
    yield put(rock("#553A52"), (640, 900, 1.2), (40, 1290, 3.4), (200, 1100, 1))
    yield dots(spread(30, 100, 1200), GOLD, 5, 0.7)


def cave():
    air, pink = "#5565C4", "#FF9BE0"
    yield sky("#221C50", "#3C3C94", "#5FA0DC") + glow(360, 460, 260, GEM, 0.5)
    yield haze(put(crystals(GEM), (360, 610, 2.7)) + put(crystals(VIOLET), (200, 620, 1.5), (520, 620, 1.7)), air, 0.42)
    yield spikes(150, 230, "#38348A", 60) + flat(box(0, 0, 720, 152), "#38348A") + spikes(642, -110, "#4650A8", 56)
    yield ground("#6462B8", "#28235A") + trail("#7876C6")
    yield pair(form("M-9-9h150q-10 170-70 270q-34 90-10 200q10 130 60 210q-60 24-130 14z", "#3A3078",
                    shine="M84 130q-10 60-34 100M36 470q6 70 26 120"))
    yield spikes(60, 200, "#272058", 90) + flat(box(0, 0, 720, 62), "#272058")
    yield glow(50, 630, 130, pink) + glow(672, 620, 130, GEM)
    yield put(crystals(pink), (44, 704, 1.4), (676, 350, 0.6)) + put(crystals(GEM), (680, 700, 1.5), (44, 400, 0.7))
    yield pool(380, 1040, 1.6, "#52C4EE", "#3A3480") + sparkles(16, 240, 1250, "#C8F6FF")
    yield put(rock("#524A9C"), (150, 890, 0.9), (520, 880, 0.6), (620, 1070, 1.2))
    yield put(crystals(GOLD), (620, 910, 0.55)) + pair(crystals(VIOLET), 50, 1300, 2)


def swamp():
    air = "#AEC894"
    yield sky("#34505A", "#6E9A7C", "#D2DE9C") + sun(300, 330, 50, "#EEF5C0")
    yield haze(put(bare_tree("#3F6660"), (180, 600, 0.9), (370, 590, -0.6), (660, 590, 1)), air, 0.5)
    yield billows(570, 30, "#7FA684") + fade(box(0, 580, 720, 80), 580, 650, "#9CC49A", "#5E9A84")
    hut = rod("M-60 0v100M60 0v100M-60 20L60 80M60 20L-60 80", "#6B5444", 8) + house("#7A8A48", "#B89A70")
    yield haze(put(hut + slab(-96, -4, 192, 12, "#8A6A4A"), (510, 490, 0.95)), "#7FA684", 0.3)
    yield stroke("M40 560h220M330 596h300M150 610h120", "#EEF5D0", 26, 0.22)
    yield ground("#7FA05A", "#35583F") + trail("#9A8E62", "#688A50")
    yield put(bare_tree("#5E4E48"), (30, 690, 1.7)) + billows(130, 60, "#31584E", 0)
    moss = stamps("q4 120 16 130q8-30 10-70q6 30 12 34q8-40 8-94z", spread(9, 110, 190, -10))
    yield flat(moss, "#31584E") + billows(40, 56, "#284A46", 0)
    yield stroke("M140 392v36", "#5A4668", 3) + put(lantern("#E4FF8A"), (140, 452, 0.8))
    yield grass("#3F6A42") + pool(170, 910, 1.3, "#58B094", "#4A6A44") + pool(500, 1100, 1.7, "#58B094", "#38563C")
    yield inked(stamps("l24-9a28 12 0 1 0 3 13z", ((120, 910), (240, 926), (430, 1090), (560, 1124))), "#9ADA6E")
    yield put(reeds("#7FB057"), (690, 700, 1.3), (20, 930, 1), (680, 1290, 2), (60, 1290, 1.8))
    yield put(mushroom("#B27FE0"), (610, 900, 1), (660, 916, 0.65)) + sparkles(12, 280, 1200, "#EEFF9A")
