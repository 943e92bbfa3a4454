"""The strange hunting grounds."""

from draw import CREAM, GEM, GOLD, RED, VIOLET, WHITE, group, shade, stroke

from .brush import (
    WOOD, arch, block, box, bunch, dice, dots, fade, flat, form, glow, haze, inked, oval, pair, put, rod, rounds, slab,
    spread, stamps, strew, tint,
)
from .countryside import shell, starfish
from .indoors import tiles
from .land import (
    billows, clouds, grass, ground, hills, moon, peaks, pool, rainbow, ripples, shafts, sky, sparkles, trail,
)
from .plants import bare_tree, bush, coral, fern, flower, footing, kelp, tree
from .props import PANE, PARTY, castle, column, island, lamp_post, pumpkin, rock

BAT = "q10-14 22-4l3-7 3 5 3-5 3 7q12-10 22 4q-10-3-14 5q-8-4-14 6q-6-10-14-6q-4-8-14-5z"


def ruins():
    air, stone, ivy = "#F2F0D0", "#E2D6BC", "#5FB268"
    yield sky("#3A9CC8", "#7CCCDA", air) + clouds((170, 290, 0.9), (560, 180, 1.2), colour="#FFFCEE", under="#DCEEE0")
    yield peaks("#8CBFB8", air, (120, 400), (620, 380)) + billows(550, 36, "#9CCBA4")
    temple = flat(box(-120, -180, 240, 180), "#4F6468")
    temple += put(column(230, stone), *((x, 0, 0.7) for x in (-126, -48, 48, 126)))
    temple += form("M-170-190L0-272l62 30-8 20 30 4 6 18 34-6 30 16z", stone)
    temple += slab(-170, -192, 330, 26, shade(stone, 0.1))
    temple += inked(rounds((0, -226, 19)), GOLD) + slab(-180, 0, 360, 24, stone) + slab(-204, 22, 408, 30, stone)
    temple += bunch(ivy, (-140, -196, 24), (-108, -212, 20), (-150, -162, 15), (130, -186, 18))
    yield tint(put(temple, (370, 584, 1.05)), air, 0.25) + billows(640, 22, "#78B67E")
    yield tiles("#E6D8B0", "#A0AC7C") + flat(oval(30, 670, 130, 36) + oval(700, 664, 120, 30), "#8CC474")
    yield put(column(370, stone), (46, 690, 1.1)) + put(column(190, stone, broken=True), (676, 682, 1.1))
    yield stroke("M20 300q70 50 20 110t20 130", ivy, 6) + bunch(ivy, (30, 280, 28), (68, 284, 20), (14, 316, 18))
    yield dots(((50, 334), (62, 372), (34, 410), (18, 460), (44, 508)), ivy, 19) + put(bush(ivy), (700, 706, 0.9))
    yield grass("#6FA860", count=30) + group(column(130, stone, broken=True), x=690, y=880, turn=-80, scale=0.9)
    yield strew([rock(stone), flower(CREAM), bush(ivy)], 6, 880) + pair(fern("#4A9A62"), 30, 1310, 1.6)


def balloon(colour):
    envelope = form("M-14 0Q-52-36-52-66a52 50 0 0 1 104 0Q52-36 14 0z", colour)
    stripe = flat("M-5-1Q-40-90 0-115Q40-90 5-1z", CREAM)
    return stroke("M-12 0l3 20M12 0l-3 20", WOOD, 2) + envelope + stripe + slab(-12, 18, 24, 18, WOOD, 4)


def sky_islands():
    air, lawn, stone = "#C4E4FF", "#92E08A", "#B8927E"
    yield sky("#4F8EF0", "#9AD2FF", "#F2E4FF", "#9AC4F7", bottom=1280) + rainbow(340, 600, 330)
    yield clouds((130, 180, 1.1), (600, 130, 0.9)) + billows(590, 52, "#EAF0FF", 720) + billows(640, 44, WHITE, 760)
    yield haze(put(island(lawn, stone) + put(castle(CREAM, "#6F8FE8"), (0, 0, 0.6)), (550, 400, 1)), air, 0.25)
    yield haze(put(island(lawn, stone) + put(tree("#58C08A"), (-10, 0, 0.5)), (110, 400, 0.8)), air, 0.25)
    yield haze(put(island(lawn, stone), (350, 500, 0.35)), air, 0.45) + put(balloon(RED), (310, 380, 0.7))
    yield form("M-9 860H729v130l-70 30-30 70-70 10-50 90-60-14-70 84-60-90-70-6-50-84-80-16-40-60-79-24z", stone,
               "M480 860h249v130l-70 30-30 70-70 10-50 90-60-14-70 84 70-220z", "M90 990h70M220 1060h60M320 1130h30")
    rim = "M-9 660q369-56 738 0V910" + "q-20 44-62 22q-30 26-61-22" * 6 + "z"
    yield put(inked(rim, shade(lawn, 0.25)), (0, 14, 1)) + fade(rim, 640, 940, "#B0EE94", "#78D07E") + trail("#F7EFD8")
    yield put(column(150, "#F5F0FF"), (36, 686, 0.9), (686, 686, 0.9)) + bunch(GEM, (36, 520, 22))
    yield bunch(GEM, (686, 520, 22))
    yield strew([flower(WHITE), flower("#FFB0D0")], 9, 860, 915) + billows(1260, 60, WHITE, 1280)
    yield clouds((60, 1140, 1.3), (670, 1190, 1.2)) + sparkles(8, 220, 560)


def headstone(colour):
    stone = form(arch(0, 0, 60, 84), colour, "M12-81q18 8 18 27V0H16z", "M-21-50q0-18 14-24")
    return footing(44) + stone + stroke("M-12-46h22M-12-32h22", shade(colour, 0.4), 4) + slab(-38, -10, 76, 12, colour)


def graveyard():
    stone = "#9A9CC8"
    yield sky("#191845", "#37358A", "#7A74C0") + sparkles(20, 10, 480) + moon(400, 350, 108)
    yield clouds((250, 420, 0.9), (590, 290, 0.8), colour="#6662B0", under="#55519F")
    yield flat(stamps(BAT, ((330, 300), (410, 336), (210, 260))), "#2A2558") + hills("#4A4892", 540, 560, 530, 480, 500)
    yield haze(put(castle("#38346E", "#252050"), (570, 506, 0.65)), "#38346E", 0.2)
    yield flat(arch(570, 406, 10, 18) + arch(505, 462, 9, 17) + arch(635, 462, 9, 17), PANE)
    yield hills("#3C4680", 590, 570, 600, 580)
    railing = stamps("v-62l-4 5 4-12 4 12-4-5", ((x, 644) for x in range(8, 720, 26)))
    yield stroke(railing + "M0 600h720M0 628h720", "#2E3064", 4) + ground("#4E6E92", "#232A54")
    yield trail("#7378A8", "#425A80")
    yield put(bare_tree("#453A66"), (36, 680, 1.45)) + put(headstone(stone), (60, 704, 0.85), (630, 668, 0.7))
    yield put(lamp_post("#A8F7DC"), (686, 696, 1.1)) + grass("#2C3E68")
    face = flat("M-20-26l7-11 7 11zM6-26l7-11 7 11zM-18-18q18 8 36 0q-18 22-36 0z", "#FFF0A0")
    yield strew([glow(0, -24, 70, "#FFA24A", 0.4) + pumpkin() + face, headstone(stone)], 6, 880)
    yield flat(oval(240, 650, 150, 16) + oval(470, 672, 130, 13), "#C4CCFF", 0.16)
    yield pair(bush("#2A3460"), 40, 1290, 2.2)


def lollipop(colour):
    swirl = "M0-190a8 8 0 0 1 16 0a17 17 0 0 1-34 0a26 26 0 0 1 52 0a35 35 0 0 1-70 0a40 40 0 0 1 30-40"
    return footing(30) + rod("M0 0v-150", CREAM, 9) + inked(rounds((0, -190, 52)), colour) + stroke(swirl, CREAM, 8)


def cake_tier(sponge, icing):
    drips = "M-104-56q0-24 20-24H84q20 0 20 24" + "q-6 30-26 4q-12 18-26-4" * 4 + "z"
    return block(-98, -70, 196, 70, sponge) + stroke("M-94-18H94", CREAM, 7) + inked(drips, icing)


def gumdrop(colour):
    return form("M-24 0q0-44 24-44T24 0q-24 7-48 0z", colour, "M8-42Q24-34 24 0L8 3q8-24 0-45z", "M-13-20q2-12 8-15")


def candy_land():
    air, pink = "#FFE8F0", "#FF8FBA"
    yield sky("#B79BF5", "#FFC0E0", "#FFF0DC") + sparkles(10, 40, 460)
    yield clouds((230, 300, 0.8), (560, 170, 1.2), (110, 140, 1), colour="#FFF2FA", under="#FFD0E8")
    yield peaks("#C08A78", air, (190, 400), (620, 380), cap="#FFF6EE")
    cake = put(cake_tier("#F7CE8C", pink), (0, 0, 1.3), (0, -176, 0.65))
    cake += put(cake_tier("#A8705A", CREAM), (0, -100, 1))
    cherry = stroke("M0-256q2-20 16-26", "#5E9A48", 4) + bunch(RED, (0, -244, 19))
    yield tint(put(cake + cherry, (400, 570, 1)), air, 0.3)
    yield hills("#B4EED8", 560, 545, 575, 550, 570) + billows(630, 28, "#DCC0FA")
    yield ground("#FFC4DA", "#EE88B4") + trail("#FFEBC4")
    yield put(lollipop("#58CFE0"), (100, 660, 0.85)) + put(lollipop("#FF6B8F"), (34, 696, 1.45))
    cane = "M684 690V430a42 42 0 0 0-84 0v14"
    yield rod(cane, WHITE, 24) + flat(stamps("l24-14v20l-24 14z", ((672, y) for y in range(450, 680, 44))), RED)
    yield flat("M588 422l24 4v16h-24zM620 380l8 23 16-3 0-24zM680 392l-17 17 8 13 22-9z", RED)
    for i, colour in enumerate((CREAM, *PARTY[1:])):
        yield stroke(stamps(f"l{12 - i * 6} 8", spread(10, 830, 1270)), colour, 6)
    yield pool(440, 1070, 1.5, "#96583F", CREAM) + strew([gumdrop(c) for c in PARTY], 5, 870, 970)
    yield pair(gumdrop("#A67FF0"), 40, 1290, 3.2) + pair(gumdrop("#6FDCB4"), 150, 1296, 1.9)


def wreck():
    hull = form("M-170-110l60 10q90 24 190 4v-44h84Q170-30 110 0h-200q-60-30-80-110z", "#6B5A58")
    planks = stroke("M-140-62q140 34 290-4M-112-28q120 22 246-2", "#4A4050", 4)
    masts = rod("M-10-90v-210M-80-260H60M-150-104l-60-40", "#6B5A58", 8)
    sail = flat("M-74-256H54q14 50 0 100l-24-26-18 34-24-40-26 26-30-14q8-40-6-80z", "#D5E6DC")
    return masts + sail + hull + planks + flat(rounds((-60, -66, 11), (0, -62, 11), (60, -66, 11)), "#2A3050")


def undersea():
    air = "#2F9CCB"
    yield sky("#5FDCE8", air, "#2478B8") + ripples("#D5FBFF", 18, 10, 190) + hills("#2884BE", 470, 520, 480, 540, 450)
    yield haze(group(wreck(), x=430, y=612, turn=9, scale=1.05), "#2474AC", 0.4)
    yield haze(put(kelp("#1E7A96"), (150, 640, 0.7), (200, 640, -0.5), (610, 640, 0.8)), air, 0.3)
    yield hills("#2F92B8", 600, 580, 605, 585) + shafts("#E0FFFF", -60, 120, 340)
    fish = "q16-18 36-3l12-9v24l-12-9q-20 15-36-3z"
    shoal = spread(6, 270, 420, 110, 290)
    yield flat(stamps(fish, shoal), "#FFD45C") + dots(((x + 10, y - 2) for x, y in shoal), "#2A3050", 4)
    jelly = stroke("M-14 0q-8 16 0 28t0 22M0 0q8 16 0 30t0 26M14 0q8 14 0 26", "#FFD5F0", 3)
    yield put(jelly + flat("M-28 2a28 30 0 0 1 56 0q-28 10-56 0z", "#FFB8E6"), (590, 290, 1), (540, 190, 0.6))
    yield ground("#A8DCCB", "#3F94B0") + ripples("#DDF8E8", 24, 660, 1270, 0.35)
    yield put(kelp("#3FBE8A"), (20, 690, 1.3), (704, 680, -1.1), (60, 1300, 1), (690, 1300, 1.1))
    yield put(coral("#FF8497"), (52, 706, 1.1), (620, 1290, 1.6)) + put(coral("#FFB04A"), (676, 706, 0.95))
    yield strew([starfish("#FF9A70"), rock("#6F8FC0"), shell("#FFD5EA"), put(coral(VIOLET), (0, 0, 0.6))], 8, 850, 1060)
    yield stroke(rounds(*((x, y, dice.randint(5, 13)) for x, y in spread(20, 100, 1200))), "#E0FFFF", 2.5, 0.55)
