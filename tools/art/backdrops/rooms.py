"""Shops and homes, seen from inside."""

from draw import CREAM, GEM, GOLD, WHITE, group, light, shade, star, stroke

from .brush import (
    WOOD, arch, block, box, bunch, dots, fade, flat, form, glow, inked, oval, pair, put, rod, rounds, slab, spread,
    stamps,
)
from .halls import LEATHERS
from .indoors import (
    books, bricks, candle, curtain, dais, planks, pot_plant, potions, ring, rug, shelf, tiles, valance, wainscot,
    wallpaper,
)
from .land import SPARKLE, clouds, sparkles
from .plants import bloom, fern, footing
from .props import PARTY, barrel, bunting, chest, crystals, flame, lantern, rock, window

STEEL = "#C4CCE0"


def hanging_lantern(x, y, colour):
    return stroke(f"M{x} 0V{y - 36}", "#8A7098", 3) + put(lantern(colour), (x, y, 1.2))


def shop():
    wood = "#8A5A52"
    yield bricks("#221A44", "#4A3470") + planks("#7A5260", "#34243F") + glow(360, 440, 260, "#7FE8E0", 0.4)
    yield inked(arch(360, 600, 200, 330), "#251C48") + rod(arch(360, 600, 200, 330), wood, 10)
    yield flat("M376 316a40 40 0 1 0 24 62a34 34 0 0 1-24-62z", "#FFE9A0")
    yield flat(stamps(SPARKLE, ((304, 390), (416, 400), (400, 316))), "#FFE9A0")
    for left in (50, 490):
        yield "".join(shelf(left, y, 180, wood) for y in (330, 420, 510))
    yield potions(96, 330, 3) + books(80, 140, [420], LEATHERS) + potions(96, 510, 3) + potions(530, 420, 3)
    yield put(crystals(GEM), (540, 330, 0.5)) + put(candle(), (610, 328, 0.9)) + books(504, 140, [510], LEATHERS)
    yield pair(curtain("#6A3A9A", 680), 0, 0, 1) + valance("#8248B4", 90)
    yield hanging_lantern(236, 220, "#FFC870") + hanging_lantern(490, 190, "#8FF0E0")
    yield slab(120, 590, 480, 116, wood) + flat(box(136, 624, 90, 66) + box(494, 624, 90, 66), shade(wood))
    yield slab(100, 574, 520, 26, light(wood, 0.2)) + inked("M256 574h208v90l-104 34-104-34z", "#2F8A94")
    yield stroke("M268 578v78l92 30 92-30v-78", GOLD, 3) + star(360, 632, 26, 12, GOLD, line=0)
    yield glow(360, 516, 100, "#B4FFF4") + bunch("#9AE8F0", (360, 516, 44)) + inked("M326 574l12-20h44l12 20z", GOLD)
    yield inked(stamps("h30v8h-30z", [(170, 566), (172, 558), (169, 550), (204, 566)]), GOLD) + potions(500, 574, 2)
    yield rug(880, 290, "#8A3462", "#E8B060") + put(chest("#8A4A6A"), (70, 790, 1.1), (630, 1230, 1.9))
    yield put(barrel(), (664, 790, 1.2), (60, 1250, 2)) + sparkles(12, 180, 1200, "#D9C0FF")


def sword():
    blade = form("M-10 0v-110L0-128l10 18V0z", STEEL, "M0 0v-128l10 18V0z")
    return blade + rod("M0 4v26", WOOD, 7) + rod("M-22 0h44", GOLD, 6)


def shield(colour):
    d = "M0-48q20 12 42 10Q46 26 0 50Q-46 26-42-38Q-20-36 0-48z"
    face = form(d, colour, "M0-48q20 12 42 10Q46 26 0 50z")
    return inked(d, STEEL) + put(face, (0, 0, 0.78)) + star(0, -2, 17, 8, GOLD, line=0)


def anvil():
    iron = "#747A9C"
    stump = footing(90) + block(-58, -50, 116, 50, WOOD)
    body = "M-110-134h50v-8H84v30Q34-108 30-80l26 18v12H-52v-12l26-18q-4-22-30-26q-40-4-54-28z"
    return stump + form(body, iron, "M-56-106l140-6Q34-108 30-80l26 18v12H10V-96z", "M-52-134H70")


def forge():
    stone = "#8A7480"
    yield bricks("#2E2438", "#70484A") + tiles("#8A6660", "#382A3C") + glow(360, 540, 320, "#FF8A3D", 0.5)
    yield form("M290-9h140v230l90 130H200l90-130z", stone, "M396-9h34v230l90 130h-60l-64-126z")
    yield block(214, 360, 292, 296, stone) + slab(190, 344, 340, 32, light(stone, 0.15))
    sooty = (304, 60), (350, 130), (310, 200), (280, 290), (370, 270), (226, 392), (440, 400)
    yield flat(stamps("h44v20h-44z", sooty), shade(stone, 0.2))
    yield fade(arch(360, 620, 190, 200), 420, 620, "#4A1E30", "#C9402E", "#FF9A3D")
    yield put(flame(), (316, 616, 1), (406, 616, -1.1), (360, 616, 1.7)) + rod(arch(360, 620, 200, 206), "#B89A94", 14)
    yield slab(232, 614, 256, 42, shade(stone, 0.15)) + slab(-9, 110, 300, 30, shade(WOOD))
    yield slab(430, 110, 300, 30, shade(WOOD))
    yield slab(14, 330, 166, 16, WOOD) + slab(14, 420, 166, 16, WOOD)
    yield put(sword(), (42, 450, 1.1), (98, 450, 1.35), (154, 450, 1.1))
    axe = rod("M0 80V-80", WOOD, 8) + form("M4-66q24 0 36-18q22 40 0 78q-12-20-36-22z", STEEL)
    yield group(axe, x=626, y=340, turn=32) + group(axe, x=626, y=340, turn=-32, mirror=True)
    yield put(shield("#3F76C4"), (626, 356, 0.95)) + put(shield("#C9485A"), (626, 500, 0.8))
    yield hanging_lantern(200, 220, "#FFC870") + flat(oval(360, 720, 220, 50), "#FFB060", 0.2)
    yield put(sword(), (650, 610, 0.8)) + put(barrel(), (660, 710, 1.3), (660, 1260, 2)) + put(anvil(), (110, 740, 0.9))
    ingot = form("M-32 0l8-20h48l8 20z", GOLD, shine="M-18-14h22")
    yield put(ingot, (590, 900, 1), (656, 900, 1), (622, 880, 1))
    yield put(rock("#4A4058"), (50, 1260, 2.6), (150, 1276, 1.7))
    yield dots(spread(16, 380, 600, 230, 490) + spread(14, 200, 1200), "#FFD060", 5)


def outfit(colour):
    hanger = stroke("M0 12V0M-24 24L0 12l24 12", GOLD, 3)
    cloth = form("M-12 18q12 10 24 0l24 16-8 16-10-4 14 60q-32 12-64 0l14-60-10 4-8-16z", colour)
    return hanger + cloth + stroke("M-18 62h36", CREAM, 6)


def wardrobe():
    velvet = "#D9508A"
    yield wallpaper("#B878C4", "#F7C0D4", 540) + wainscot(540, "#FBE6E4") + planks("#E8B48E", "#A8686A", 540)
    yield fade(arch(360, 560, 290, 380), 180, 560, "#9ACBF0", "#EAF6FF")
    yield stroke("M260 340l90-90M270 380l50-50", WHITE, 12, 0.4)
    yield rod(arch(360, 560, 300, 386), "#F5C45C", 20)
    bulbs = [p for p in ring(360, 324, 150, 150, 16) if p[1] < 330]
    bulbs += [(x, y) for x in (210, 510) for y in (384, 444, 504)]
    yield dots(bulbs, CREAM, 34, 0.3) + dots(bulbs, WHITE, 15)
    yield rod("M22 582V420h148v162M8 582h30M154 582h30", GOLD, 5)
    yield put(outfit(GEM), (66, 420, 1.1)) + put(outfit("#FFD45C"), (124, 420, 1.1))
    hat = inked(oval(0, -6, 36, 8), "#6A58B0") + form("M-20-8L4-66 22-8z", "#7F6AD0") + stroke("M-17-14h36", GOLD, 6)
    yield shelf(542, 390, 110, CREAM) + put(hat, (592, 390, 1)) + block(552, 470, 130, 110, "#F7D9B8")
    yield stroke("M556 506h122M556 542h122", "#C9987F", 3) + dots(((612, 488), (612, 524), (612, 560)), velvet, 10)
    yield inked("M566 470l-4-34 16 14 12-22 12 22 16-14-4 34z", GOLD) + pair(curtain(velvet, 560), 0, 0, 0.68)
    yield valance(shade(velvet, 0.12), 80)
    yield flat(oval(366, 646, 216, 46), "#3A2466", 0.18) + dais(600, 190, "#F58AAE", 32)
    yield flat(oval(360, 600, 160, 32), "#FFE4EC")
    yield dots((p for p in ring(360, 616, 184, 42, 26) if p[1] > 624), "#FFF0A8", 10)
    gift = block(-40, -56, 80, 56, "#8FD9E0") + slab(-46, -70, 92, 18, "#A8E8EC")
    gift += rod("M0-3v-68q-34-26-22-2h44q12-24-22 2", velvet, 6)
    yield rug(980, 300, "#A878C8", "#FFE4EC") + pair(gift, 60, 760)
    yield pair(pot_plant(fern("#5FB88A"), CREAM), 50, 1280, 1.6)
    yield sparkles(10, 180, 700)


def room():
    yield wallpaper("#F7CE9C", "#FFE6BC", 700)
    yield flat(stamps("q-14-12-8-18q5-4 8 2q3-6 8-2q6 6-8 18z", spread(24, 40, 590)), "#F2AE8C")
    yield wainscot(700, "#9AD0BC") + planks("#E2AE74", "#AE7048", 700) + bunting(110, 60)
    yield fade(arch(360, 510, 210, 250), 260, 510, "#6FC4F7", "#DDF5FA") + clouds((336, 370, 0.5))
    yield flat("M256 510v-44q50-34 110-4q50-26 98-6v54z", "#92D680") + window(360, 510, 210, 250, CREAM, "none")
    yield pair(curtain("#F58F8A", 560), 226, 250, 0.5) + rod("M210 246h300", WOOD, 9) + slab(232, 508, 256, 18, CREAM)
    yield put(pot_plant(fern("#5FB868")), (410, 508, 0.5))
    yield shelf(26, 400, 160) + books(40, 100, [400], PARTY) + put(candle(), (160, 398, 0.8))
    yield inked(rounds((106, 270, 42)), WOOD) + flat(rounds((106, 270, 33)), CREAM)
    yield stroke("M106 248v22l15 9", "#6B5060", 4)
    yield slab(556, 290, 116, 130, WOOD) + flat(box(568, 302, 92, 106), "#D5EEF7")
    yield put(bloom("#FF8FB1"), (614, 354, 2.6))
    bed = footing(130) + inked(arch(70, -20, 110, 170), WOOD) + slab(-110, -70, 236, 56, CREAM, 16)
    bed += slab(30, -104, 86, 44, WHITE, 20)
    bed += slab(-114, -86, 150, 76, "#7FAEEE", 18) + dots(((-84, -60), (-50, -36), (-24, -64), (8, -36)), CREAM, 12)
    yield put(bed + slab(-124, -100, 20, 104, WOOD, 9) + slab(-110, -18, 240, 16, WOOD), (590, 764, 0.95))
    yield block(20, 630, 130, 116, "#D99A62") + stroke("M24 688h122", shade(WOOD), 3)
    yield dots(((80, 660), (80, 716)), CREAM, 12)
    yield glow(84, 550, 110, CREAM, 0.8) + rod("M84 626v-50M66 626h36", WOOD, 7)
    yield form("M44 580l18-60h44l18 60z", "#FFDD77")
    yield rug(940, 290, "#F2A0A0", CREAM) + bunch(GEM, (640, 1130, 36))
    yield put(pot_plant(fern("#5FB868")), (54, 1260, 1.6))
