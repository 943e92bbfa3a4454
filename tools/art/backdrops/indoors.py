"""Walls, floors and furnishings."""

import math

from draw import CREAM, GOLD, INK, group, light, mix, shade, stroke

from .brush import (
    HEIGHT, WIDTH, WOOD, arch, box, dice, dots, fade, flat, form, glow, inked, oval, rod, rounds, slab, stamps,
)
from .props import PARTY

RUNES = (
    "m0-12v24m-10-18 20 12m0-12-20 12", "m-10-10q0 14 10 14t10-14m-10 0v23",
    "m0-13 10 13-10 13-10-13zm0 13h.1", "m-12 0q12-16 24 0q-12 16-24 0m12 0h.1",
    "m4-12a12 12 0 1 0 6 18q-16 0-6-18", "m-11-5q5-8 11 0t11 0m-22 11q5-8 11 0t11 0",
)


def bricks(top, bottom, foot=640):
    """A brick wall whose colour runs from `top` to `bottom`."""
    faces = [(column * 90 - row % 2 * 45 + 3, row * 46 + 3) for row in range(foot // 46) for column in range(9)]
    dice.shuffle(faces)
    brick = "h84v40h-84z"
    return (
        fade(box(0, 0, WIDTH, foot + 4), 0, foot, top, bottom)
        + flat(stamps(brick, faces[:34]), light(bottom), 0.11) + flat(stamps(brick, faces[34:64]), INK, 0.11)
    )


def wallpaper(top, bottom, foot):
    stripes = stamps(f"h36v{foot}h-36z", ((x, 0) for x in range(18, WIDTH, 72)))
    return fade(box(0, 0, WIDTH, foot + 4), 0, foot, top, bottom) + flat(stripes, CREAM, 0.16)


def wainscot(foot, colour):
    panels = stamps("h66v56h-66z", ((x, foot - 76) for x in range(12, WIDTH, 90)))
    board = flat(box(0, foot - 96, WIDTH, 98), colour) + flat(panels, shade(colour, 0.12))
    return board + slab(-9, foot - 104, 738, 14, light(colour, 0.25))


def _floor_x(lane, y, horizon):
    """Where a line running into the picture crosses the height `y`."""
    return round(360 + lane * (90 + (y - horizon) * 0.2))


def _floor(far, near, y):
    return fade(box(0, y, WIDTH, HEIGHT - y), y, HEIGHT, far, near) + flat(box(0, y, WIDTH, 14), INK, 0.16)


def tiles(far, near, y=640):
    """A chequered floor in perspective."""
    rows = [y + round((HEIGHT - y) * (i / 9) ** 1.6) for i in range(10)]
    squares = ""
    for row, (a, b) in enumerate(zip(rows, rows[1:])):
        for lane in range(-4 + row % 2, 4, 2):
            squares += f"M{_floor_x(lane, a, y)} {a}H{_floor_x(lane + 1, a, y)}"
            squares += f"L{_floor_x(lane + 1, b, y)} {b}H{_floor_x(lane, b, y)}z"
    return _floor(far, near, y) + flat(squares, shade(near, 0.5), 0.16)


def planks(far, near, y=640):
    seams = "".join(f"M{_floor_x(n / 1.5, y, y)} {y}L{_floor_x(n / 1.5, HEIGHT, y)} {HEIGHT}" for n in range(-6, 7))
    for lane in range(-5, 5):
        for at in (dice.randint(y + 30, y + 250), dice.randint(y + 330, HEIGHT)):
            seams += f"M{_floor_x(lane / 1.5, at, y)} {at}H{_floor_x((lane + 1) / 1.5, at, y)}"
    return _floor(far, near, y) + stroke(seams, shade(near, 0.4), 3, 0.35)


def carpet(colour, y=640):
    runner = fade(f"M260 {y}h200L600 {HEIGHT}H120z", y, HEIGHT, colour, shade(colour, 0.3))
    return runner + stroke(f"M274 {y + 3}L146 {HEIGHT}M446 {y + 3}L574 {HEIGHT}", mix(GOLD, colour, 0.25), 6)


def rug(y, rx, colour, trim):
    ry = rx * 0.3
    studs = dots(ring(360, y, rx * 0.8, ry * 0.77, 28), trim, 8)
    border = stroke(oval(360, y, rx * 0.92, ry * 0.9), trim, 4)
    middle = flat(oval(360, y, rx * 0.68, ry * 0.62), light(colour, 0.14))
    return inked(oval(360, y, rx, ry), colour) + border + studs + middle


def dais(y, rx, colour, rise=26):
    """A round step whose top is centred on (360, y)."""
    ry = round(rx * 0.22)
    side = inked(f"M{360 - rx} {y}v{rise}a{rx} {ry} 0 0 0 {2 * rx} 0v{-rise}z", shade(colour, 0.28))
    return side + inked(oval(360, y, rx, ry), colour)


def ring(x, y, rx, ry, count):
    angles = (math.tau * i / count for i in range(count))
    return [(x + rx * math.sin(angle), y - ry * math.cos(angle)) for angle in angles]


def runes(points, colour, opacity=1):
    d = "".join(stamps(RUNES[i % len(RUNES)], [point]) for i, point in enumerate(points))
    return stroke(d, colour, 11, 0.18 * opacity) + stroke(d, colour, 3.5, opacity)


def magic_circle(y, rx, colour):
    rims = oval(360, y, rx, rx * 0.27) + oval(360, y, rx * 0.8, rx * 0.2)
    marks = dots(ring(360, y, rx * 0.9, rx * 0.235, 24), colour, 7, 0.5)
    return flat(oval(360, y, rx, rx * 0.27), colour, 0.1) + stroke(rims, colour, 4, 0.5) + marks


def stained_glass(x, foot, w, h, frame, *colours):
    r = w // 2
    hub = foot - h + r
    panes = [(px, py) for py in range(hub + r, foot - 20, 56) for px in (x - r // 2, x + r // 2)]
    art = fade(arch(x, foot, w, h), foot - h, foot, colours[0], light(colours[0], 0.6))
    art += flat(stamps("l16 24-16 24-16-24z", panes), colours[1])
    petals = rounds(*((px, py, r * 0.24) for px, py in ring(x, hub, r * 0.52, r * 0.52, 6)))
    art += flat(petals, colours[1]) + flat(rounds((x, hub, r * 0.26)), colours[2])
    art += stroke(f"{petals}{rounds((x, hub, r * 0.86))}M{x} {hub + r * 0.86:.0f}V{foot}", frame, 3)
    return art + rod(arch(x, foot, w, h), frame, 9)


def curtain(colour, h):
    """Drawn back to the left; hangs from its origin."""
    tie = h * 2 // 3
    cloth = inked(f"M-9-9H170Q160 {tie - 110} 52 {tie}Q90 {h - 70} 96 {h}q-26 14-50 0q-26 14-55 0z", colour)
    folds = f"M120 0Q116 {tie - 130} 38 {tie}L60 {h - 8}M60 0Q62 {tie - 130} 20 {tie}V{h - 8}"
    return cloth + stroke(folds, shade(colour, 0.2), 11) + rod(f"M-4 {tie + 6}q30 8 58-6", GOLD, 9)


def valance(colour, h):
    swags = f"M-9-9H729V{h}" + "q-61 64-123 0" * 6 + "z"
    return inked(swags, colour) + stroke(f"M729 {h - 12}" + "q-61 64-123 0" * 6, GOLD, 5)


def shelf(x, y, w, colour=WOOD):
    brackets = inked(stamps("h12v14l-12 12z", ((x + 14, y + 8), (x + w - 28, y + 8))), shade(colour))
    return brackets + slab(x, y, w, 12, colour, 3)


def books(x, w, feet, colours):
    """Rows of books that stand at each height of `feet`."""
    spines, bands = dict.fromkeys(colours, ""), []
    for foot in feet:
        for i, left in enumerate(range(x, x + w - 16, 19)):
            h = dice.randint(42, 62)
            spines[colours[(i * 2 + foot + dice.randint(0, 1)) % len(colours)]] += box(left, foot - h, 17, h)
            bands.append((left + 4, foot - h + 11))
    return "".join(flat(d, c) for c, d in spines.items() if d) + stroke(stamps("h9", bands), "#FFE9A8", 3, 0.8)


def potion(colour, tall=False):
    glass = "M-6-52h12v12l8 6V0h-28v-34l8-6z" if tall else "M-6-46h12v10a19 19 0 1 1-12 0z"
    return inked(box(-5, -58 if tall else -53, 10, 10), WOOD) + form(glass, colour, shine="M-8-24v9")


def potions(x, y, count):
    return "".join(group(potion(dice.choice(PARTY), i % 2), x=x + i * 46, y=y) for i in range(count))


def candle():
    light_up = glow(0, -54, 44, GOLD) + flat("M0-42q-14-6 0-28q14 22 0 28z", "#FFE27A")
    return light_up + slab(-8, -40, 16, 40, CREAM, 3) + slab(-16, -5, 32, 8, GOLD, 4)


def pot_plant(leaves, pot="#DC7F5C"):
    rim = slab(-34, -54, 68, 14, light(pot, 0.15))
    return group(leaves, y=-44, scale=0.7) + form("M-22 0l-7-44h58L22 0z", pot) + rim
