"""Where the special fights take place."""

from draw import CREAM, GEM, GOLD, RED, VIOLET, WHITE, shade, star, stroke

from .brush import (
    arch, block, box, bunch, dots, fade, flat, form, glow, inked, oval, pair, put, rounds, slab, spread, stamps, strew,
    tint,
)
from .indoors import bricks, carpet, magic_circle, ring, runes, stained_glass, tiles
from .land import billows, rays, sky, sparkles, sun
from .plants import mushroom
from .props import PARTY, banner, brazier, bunting, column, crystals, rock
from .wilds import CRACK

HORNS = "M-24 64q4 22 14 24h20q10-2 14-24q10 24-2 40v18l-10 14h-24l-10-14v-18q-12-16-2-40z"


def boss():
    stone = "#7A4A68"
    yield sky("#24122F", "#8A2444", "#FF8A4A", bottom=560) + sun(360, 370, 104, "#FFB870")
    yield billows(170, 56, "#5C1F42", 0) + billows(80, 64, "#38173A", 0)
    bolt = "M170 190l-30 76h28l-26 84 66-108h-30l28-52z"
    yield stroke(bolt, GOLD, 14, 0.2) + flat(bolt, "#FFF0B0") + put(flat(bolt, "#FFF0B0"), (680, 50, -0.75))
    yield fade("M0 380q360 150 720 0v270H0z", 380, 640, "#8F4560", "#5A3052")
    drops = [(x, 380 + 75 * (1 - (x / 360 - 1) ** 2)) for x in range(24, 720, 56)]
    yield flat(stamps("m-16 10v-28h32v28z", drops), "#8F4560")
    yield flat("".join(arch(x, round(y) + 76, 28, 50) for x, y in drops), "#C9604E")
    yield stroke("M0 480q360 130 720 0", "#A3586A", 10)
    yield flat("".join(arch(x, 642, 58, 76) for x in (130, 230, 490, 590)) + arch(360, 642, 116, 120), "#3E2244")
    yield stroke("M324 640v-96M348 640V526M372 640V526M396 640v-96M306 572h108M304 608h112", stone, 5)
    yield tiles("#9A6270", "#3C2444") + magic_circle(765, 330, "#FFB870")
    tusk = form("M-40 0Q-60-250 70-400Q10-230 44 0z", "#D9BCAE", "M70-400Q10-230 44 0H10Q-10-240 70-400z")
    yield pair(tusk + stroke("M-36-120q30 14 60 2M-24-200q24 14 48 6", "#A88A90", 4), 14, 670)
    yield pair(brazier("#54405E"), 52, 716, 1.05) + stroke(stamps(CRACK, spread(10, 860, 1260)), "#2E1A38", 4, 0.6)
    yield strew([rock(stone)], 4, 900) + pair(crystals("#54345A"), 40, 1310, 2.1)
    yield dots(spread(30, 200, 1200), "#FFB04A", 5)


def fever():
    yield sky("#FF4F8E", "#FF8A45", "#FFD84A") + rays(360, 500, 14, "#FFF3A0", 0.32, 700)
    yield sun(360, 500, 130, "#FFF6C0")
    yield billows(600, 44, "#FFB65C") + billows(634, 30, "#FF8A78") + tiles("#FFD566", "#FF6F6F")
    yield flat(oval(360, 765, 330, 80), CREAM, 0.35) + slab(-9, 630, 738, 18, "#F0508A")
    yield dots(((x, 639) for x in range(20, 720, 40)), CREAM, 10) + bunting(110, 60) + bunting(220, 70, PARTY[::-1][:4])
    strings = stroke("M60 460Q50 580 30 680M20 520l10 160M96 540Q60 600 30 680", CREAM, 2)
    yield pair(strings + bunch(GEM, (62, 430, 40)) + bunch(VIOLET, (16, 494, 36)) + bunch("#7BE07B", (92, 512, 32)))
    yield pair(star(0, 0, 40, 21, "#FF4F8E", line=0) + star(0, 0, 27, 14, CREAM, line=0), 190, 390)
    for i, colour in enumerate((CREAM, "#FF4F8E", *PARTY[2:])):
        yield flat(stamps(f"l12 {i * 3 - 6} 4 9-12 {6 - i * 3}z", spread(7, 20, 560) + spread(8, 850, 1270)), colour)
    coin = inked(oval(0, 0, 24, 13), "#F0A02A") + inked(oval(0, -6, 24, 13), "#FFDD55")
    coin += stroke("M-9-6H9", "#F0A02A", 4)
    yield strew([coin], 10, 860) + pair(bunch(GOLD, (0, 0, 80), (90, 30, 60), (-10, -70, 46)), 20, 1270)
    yield sparkles(14, 240, 1200, WHITE)


def throne():
    stone, fire = "#64548F", ("#B866FF", "#F2D5FF")
    yield bricks("#1C1636", "#44306A") + glow(360, 420, 280, "#E0407A", 0.5)
    yield "".join(stained_glass(x, 500, 84, 250, "#2A2048", "#B03060", "#F0708A", GOLD) for x in (166, 554))
    yield flat(arch(360, 640, 250, 470), "#1C1232", 0.55) + stroke(arch(360, 640, 250, 470), stone, 14)
    back = form("M-74 0v-190q-44-40-34-110q18 46 52 52l18-44 14 22L0-330l24 60 14-22 18 44q34-6 52-52q10 70-34 110V0z",
                "#B8863F", "M50 0v-246q40-8 58-54q10 70-34 110V0z")
    seat = inked(arch(0, -50, 104, 180), "#9C2848") + slab(-66, -66, 132, 30, "#BE3858", 12)
    arms = block(-96, -96, 30, 96, "#B8863F") + block(66, -96, 30, 96, "#B8863F")
    yield tiles("#5E4C8C", "#221A40") + carpet("#94284C")
    yield slab(190, 620, 340, 26, stone) + slab(220, 596, 280, 26, stone) + flat(box(290, 596, 140, 50), "#A82E50")
    yield tint(put(back + seat + arms + inked("M0-280l13 18-13 18-13-18z", RED), (360, 596, 1)), "#5C2C5E", 0.1)
    yield pair(column(640, stone), 36, 680, 1.1) + pair(banner("#7A2248", 210, HORNS), 40, 200, 0.95)
    chain = [(x, 60 + 110 * (1 - (x / 180 - 1) ** 2)) for x in range(0, 361, 20)]
    yield pair(stroke(rounds(*((x, y, 11) for x, y in chain)), "#6A5C94", 4))
    yield pair(brazier("#3C3260", *fire), 56, 730, 1) + pair(brazier("#3C3260", *fire), 60, 1200, 1.6)
    yield dots(spread(24, 200, 1200), VIOLET, 5, 0.6)


def hidden():
    stone, magic = "#4A7488", "#6FF7D0"
    yield bricks("#16243A", "#346070") + glow(360, 440, 270, magic, 0.4)
    yield inked(rounds((360, 440, 196)), stone) + inked(rounds((360, 440, 142)), "#10283A")
    joints = zip(ring(360, 440, 144, 144, 24)[1::2], ring(360, 440, 195, 195, 24)[1::2])
    yield stroke("".join(f"M{a:.0f} {b:.0f}L{c:.0f} {d:.0f}" for (a, b), (c, d) in joints), shade(stone, 0.5), 3)
    swirl = "M360 440a14 14 0 0 1 28 0a36 36 0 0 1-72 0a58 58 0 0 1 116 0a82 82 0 0 1-164 0a106 106 0 0 1 212 0"
    yield glow(360, 440, 140, magic, 0.45) + stroke(swirl, magic, 12, 0.2) + runes(ring(360, 440, 169, 169, 12), magic)
    yield tiles("#4C7C88", "#18263C") + magic_circle(765, 320, magic)
    obelisk = form("M-44 0l10-340 34-44 34 44L44 0z", stone, "M0-384l34 44L44 0H20l-4-336z")
    obelisk += runes(((-4, y) for y in range(-300, -40, 52)), VIOLET)
    yield pair(obelisk + slab(-54, -20, 108, 24, stone), 44, 690)
    web = "M0 0l210 40M0 0l160 140M0 0l60 220"
    web += "M190 36q-60 30-46 90q-70 0-90 72q-20-20-54-10M120 23q-36 20-28 58q-44 0-58 44"
    yield pair(stroke(web, "#9AC4CC", 2, 0.35))
    yield dots(((140, 270), (160, 270), (572, 250), (590, 250), (590, 560), (604, 560)), "#FFE27A", 9)
    yield stroke(stamps(CRACK, spread(9, 870, 1260)), magic, 3, 0.3)
    yield strew([rock(stone), glow(0, -36, 66, magic, 0.35) + mushroom("#3FC4B4")], 6, 900)
    yield pair(rock("#223A4E"), 40, 1290, 3.6) + sparkles(10, 220, 1200, magic)
