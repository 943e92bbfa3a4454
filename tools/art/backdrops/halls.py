"""The solemn places: the library, the masters' hall and the shrine."""

from draw import CREAM, GOLD, VIOLET, group, shade, star, stroke

from .brush import arch, box, dots, fade, flat, form, glow, haze, inked, oval, pair, put, rod, slab, stamps
from .indoors import books, bricks, candle, carpet, dais, magic_circle, ring, runes, stained_glass, tiles
from .land import firs, grass, ground, moon, peaks, shafts, sky, sparkles
from .plants import fern, flower
from .props import banner, brazier, column, crystals, island

LEATHERS = ("#C9584E", "#4F86B8", "#5FA878", "#E8B04A", "#8F66B8")


def open_book(colour):
    cover = inked("M0 10l-46-6v-30H46V4z", colour)
    pages = inked("M0 4q-18-12-40-6v-32q22-8 40 6q18-14 40-6v32q-22-6-40 6v-32", CREAM)
    lines = stroke("M-32-24l22 4M-32-14l22 4M32-24l-22 4M32-14l-22 4", "#D9B878", 2)
    return glow(0, -12, 70, GOLD) + cover + pages + lines


def experience():
    yield sky("#7A4A34", "#C98A40", "#F2C464")
    yield fade(arch(360, 600, 340, 440), 160, 600, "#2A2668", "#5A4AA8", "#F0B880")
    yield sparkles(22, 30, 600, "#FFE9A0")
    stars = (250, 360), (290, 290), (350, 250), (420, 280), (470, 350), (440, 410)
    yield stroke("M" + " ".join(f"{x} {y}" for x, y in stars), "#FFE9A0", 2, 0.6) + dots(stars, CREAM, 10)
    yield glow(360, 380, 140, GOLD, 0.7) + star(360, 380, 46, 23, "#FFE27A", line=0)
    yield "".join(group(stroke(oval(0, 0, 96, 30), GOLD, 3), x=360, y=380, turn=turn) for turn in (-28, 28))
    yield rod(arch(360, 600, 340, 440), "#F0BC50", 14) + slab(170, 596, 380, 46, "#C98A48")
    yield tiles("#EDC070", "#9A5C3C") + magic_circle(765, 320, CREAM)
    feet = range(130, 660, 86)
    for left in (-10, 570):
        yield slab(left, 40, 160, 622, "#9A6038") + flat(box(left + 12, 56, 136, 592), "#553242")
        yield haze(books(left + 14, 136, feet, LEATHERS), "#B87A40", 0.22)
        yield inked(stamps("h160v12h-160z", ((left, y) for y in feet)), "#B87A44")
    yield group(open_book(LEATHERS[0]), x=170, y=300, turn=-16) + group(open_book(LEATHERS[1]), x=556, y=420, turn=14)
    pile = "".join(slab(-44 + i % 2 * 10, -22 - i * 22, 82, 22, c)
                   + flat(box(-30 + i % 2 * 10, -16 - i * 22, 66, 10), CREAM)
                   for i, c in enumerate(LEATHERS[:3])) + group(candle(), y=-68)
    yield pair(pile, 50, 930, 0.9) + pair(pile, 70, 1270, 1.7) + sparkles(12, 850, 1260, "#FFF0B8")


def master():
    marble = "#E4DEF0"
    yield bricks("#5A5C9C", "#B0AED6") + stained_glass(360, 540, 190, 320, "#F0CE78", "#58A8EE", "#B4ECFF", GOLD)
    yield stroke("M70 260Q100 60 360 20Q620 60 650 260", "#484884", 44)
    yield stroke("M70 280Q100 80 360 42Q620 80 650 280", marble, 12)
    yield pair(banner("#D9485A", 250), 178, 236) + slab(-9, 590, 738, 54, "#9A96C6") + stroke("M0 604h720", GOLD, 4)
    yield tiles("#DDD8EC", "#7F7AB4") + carpet("#D9485A") + pair(column(650, marble), 44, 690, 1.1)
    yield pair(banner("#3F66C4", 200, "M-20 120l-4-44 14 16L0 68l10 24 14-16-4 44z"), 44, 150, 0.85)
    cup = rod("M-22-66q-24 0-18 18t24 12M22-66q24 0 18 18t-24 12", GOLD, 4)
    cup += form("M-26-76h52q2 44-20 50v14l14 12h-40l14-12v-14q-22-6-20-50z", GOLD, shine="M-16-66q0 18 6 26")
    yield pair(column(70, marble) + group(cup, y=-78), 60, 930, 0.9) + shafts("#FFF6D0", 60, 210, bottom=860)
    yield pair(brazier("#E0B050"), 56, 1270, 1.5) + sparkles(8, 240, 600)


def shrine():
    stone, air = "#8F80C8", "#7A58B8"
    yield sky("#17123C", "#43288A", "#B078D8") + sparkles(28, 10, 540) + moon(590, 170, 44, "#F2E4FF")
    yield peaks("#5A40A0", "#9A68CC", (90, 420), (640, 400)) + firs(630, "#4E3A94")
    yield haze(put(island("#9A88E0", "#5A4898"), (90, 290, 0.4), (650, 330, 0.3)), air, 0.3)
    yield ground("#5C4CA4", "#221A4C") + grass("#43368A") + glow(360, 420, 250, "#E8C0FF", 0.6)
    yield rod("M190 420a170 170 0 0 1 340 0", stone, 44)
    yield runes((p for p in ring(360, 420, 170, 170, 18) if p[1] < 400), "#F5E4FF")
    yield pair(column(230, stone), 190, 650) + dais(690, 290, shade(stone, 0.1)) + dais(662, 220, stone)
    yield form("M300 660l18-30v-50h84v50l18 30q-60 16-120 0z", stone, "M380 580h22v50l18 30-34 6z")
    yield dais(566, 76, "#B8AAE8", 16)
    yield runes([(356, 630)], CREAM) + glow(360, 440, 120, CREAM, 0.5)
    yield inked("M360 350l50 66-50 90-50-90z", VIOLET) + flat("M360 353l-47 63 47 86-16-86z", "#F0DEFF")
    yield flat("M360 353l47 63-47 86 18-86z", "#A070E8") + stroke(oval(360, 470, 84, 16), CREAM, 3, 0.6)
    yield pair(brazier("#6A5AA8", "#8FB8FF", "#EAF6FF"), 64, 730, 0.95)
    steps = (oval(350 + i % 2 * 20, 830 + i * (70 + i * 6), 64 + i * 9, 18 + i * 4) for i in range(5))
    yield inked("".join(steps), "#6E60B0")
    yield pair(crystals(VIOLET), 60, 950, 0.8) + pair(candle(), 190, 850, 0.9) + pair(flower("#D5C0FF"), 170, 1080, 1.3)
    yield pair(fern("#382C78"), 30, 1310, 1.6) + sparkles(10, 700, 1240, "#E8D0FF")
