"""The broad layers of outdoor scenes: sky, distance and ground."""

import math

from draw import CREAM, WHITE, light, linear, mix, shade, stroke

from .brush import HEIGHT, WIDTH, box, dice, dots, fade, flat, glow, oval, put, rounds, spread, stamps

SPARKLE = "q1 9 10 10q-9 1-10 10q-1-9-10-10q9-1 10-10z"
TUFT = "l-8-15 10 7 4-15 5 15 10-8-7 16z"
LEAF = "q4-13 19-9q-3 14-19 9z"


def sky(*colours, bottom=680):
    return fade(box(0, 0, WIDTH, bottom), 0, bottom - 80, *colours)


def sun(x, y, r, colour=CREAM):
    halo = flat(rounds((x, y, r * 1.9)), colour, 0.14) + flat(rounds((x, y, r * 1.4)), colour, 0.24)
    return halo + flat(rounds((x, y, r)), colour)


def moon(x, y, r, colour="#FFF3C4"):
    craters = (-0.4, -0.25, 0.2), (0.3, 0.35, 0.25), (0.35, -0.45, 0.12), (-0.35, 0.45, 0.1)
    spots = rounds(*((x + dx * r, y + dy * r, size * r) for dx, dy, size in craters))
    return glow(x, y, r * 2.3, colour, 0.6) + flat(rounds((x, y, r)), colour) + flat(spots, shade(colour, 0.1))


def sparkles(count, top, bottom, colour=CREAM):
    specks = dots(spread(count * 2, top, bottom), colour, 4, 0.6)
    return specks + flat(stamps(SPARKLE, spread(count // 2, top, bottom)), colour, 0.85)


def clouds(*places, colour=WHITE, under="#D5E9FB"):
    body = "M-80 0c-26-6-24-44 4-47a30 30 0 0 1 38-20a42 42 0 0 1 80 8a28 28 0 0 1 36 18c26 2 26 38 4 41z"
    belly = "M-80 0q-13-3-17-14q28 10 48-4q30 16 62-2q36 18 84 5q-5 13-15 15z"
    return put(flat(body, colour) + flat(belly, under), *places)


def birds(colour, *points):
    return stroke(stamps("q9-9 16 2q7-11 16-2", points), colour, 3)


def rays(x, y, count, colour, opacity, reach=1100):
    def rim(step):
        angle = math.pi * step / count
        return f"{x + reach * math.sin(angle):.0f} {y + reach * math.cos(angle):.0f}"

    return flat("".join(f"M{x} {y}L{rim(2 * i - 0.5)} {rim(2 * i + 0.5)}z" for i in range(count)), colour, opacity)


def shafts(colour, *lefts, bottom=760):
    """Light that slants down from the upper left."""
    d = "".join(f"M{x} 0h{40 + i % 2 * 35}l300 {bottom}h{-100 - i % 2 * 50}z" for i, x in enumerate(lefts))
    stops = (0, colour, 0.4), (1, colour, 0)
    return linear("shafts", 0, 0, 0, bottom, *stops) + flat(d, "url(#shafts)")


def rainbow(x, y, r):
    bands = enumerate(("#FF9DA8", "#FFCF8F", "#FFF3A6", "#A8EDB5", "#A5CFFF"))
    return "".join(stroke(f"M{x - r + i * 15} {y}a1 1 0 0 1 {2 * r - i * 30} 0", c, 16) for i, c in bands)


def skyline(*heights):
    """A smooth line across the canvas through evenly spaced heights."""
    step = WIDTH / (len(heights) - 1)
    bends = (f"S{step * (i + 0.55):.0f} {y} {step * (i + 1):.0f} {y}" for i, y in enumerate(heights[1:]))
    return f"M0 {heights[0]}" + "".join(bends)


def hills(colour, *heights, foot=680):
    line = skyline(*heights)
    return fade(f"{line}V{foot}H0z", min(heights), foot, light(colour, 0.12), shade(colour, 0.08))


def peaks(colour, air, *summits, cap=None, foot=680):
    """Mountains with summits at (x, y), whose feet are lost in the air."""
    art = ""
    for x, y in summits:
        h = foot - y + 10
        body = f"M{x - h} {foot}l{h * 0.45:.0f} {-h * 0.5:.0f} 24-8L{x - 54} {y + 66}l44-60q10-12 20 0l46 60"
        flank = f"L{x + h} {foot}"
        art += fade(body + flank + "z", y, foot, colour, mix(colour, air, 0.8))
        if cap:
            art += flat(f"M{x - 54} {y + 66}l44-60q10-12 20 0l46 60-8 18-24-16-20 28-20-30z", cap)
        art += flat(f"M{x + 4} {y}l52 66{flank}H{x + 20}L{x + 34} {y + 150}l-36-50 14-40z", shade(colour, 0.6), 0.18)
    return art


def billows(y, size, colour, foot=680):
    """A bank of round tops from side to side: woods, clouds or, with `foot` above it, a canopy."""
    tops = ((x, y + dice.uniform(-0.4, 0.4) * size, size * dice.uniform(0.8, 1.2))
            for x in range(0, 770, size * 5 // 4))
    return flat(box(0, y, WIDTH, foot - y), colour) + flat(rounds(*tops), colour)


def firs(y, colour, foot=680):
    tree = "l14-30h-9l15-28h-8l16-36 16 36h-8l15 28h-9l14 30v30h-56z"
    points = ((x, y - dice.randint(0, 30)) for x in range(-30, WIDTH, 42))
    return flat(stamps(tree, points), colour) + flat(box(0, y - 2, WIDTH, foot - y), colour)


def ground(far, near, y=640):
    """Open ground with a lit rim and soft patches."""
    line = skyline(y - 8, y + 2, y - 6, y + 3, y - 9)
    patches = [oval(px, py, py / 15, py / 95) + oval(px + 44, py + 11, py / 22, py / 130)
               for px, py in spread(10, y + 40, HEIGHT)]
    return (
        fade(f"{line}V{HEIGHT}H0z", y, HEIGHT, far, near)
        + stroke(line, light(far, 0.25), 6)
        + flat("".join(patches[::2]), light(far, 0.3), 0.22)
        + flat("".join(patches[1::2]), shade(near, 0.3), 0.14)
    )


def trail(colour, verge=None):
    """The trodden way on which the fight takes place; grass of the colour `verge` grows over its near edge."""
    top = skyline(704, 694, 706, 696, 708, 698)
    way = f"{top}V812q-70 22-150 8t-190 4-200-2-180-4z"
    tufts = ((x + dice.randint(0, 40), 828) for x in range(0, WIDTH, 76))
    blades = flat(stamps("l-9-22 13 9 5-19 8 18 12-11-2 14 12-4-7 15z", tufts), verge) if verge else ""
    return (
        put(flat(way, shade(colour, 0.22)), (0, -6, 1))
        + flat(way, colour)
        + stroke(stamps("h14m12 5h4", spread(12, 715, 805)), shade(colour, 0.1), 5)
        + blades
    )


def grass(colour, top=830, count=26):
    return flat(stamps(TUFT, spread(count, top, HEIGHT)), colour)


def ripples(colour, count, top, bottom, opacity=0.6):
    return stroke(stamps("q14 7 28 0t28 0", spread(count, top, bottom, -20)), colour, 4, opacity)


def pool(x, y, scale, colour, bank):
    d = "M-130-6q0-30 70-34q56-4 84 8t60 8q52 4 50 28t-70 32q-60 8-94-4t-56-12q-44-4-44-26z"
    art = stroke(d, bank, 14) + flat(d, shade(colour, 0.2)) + put(flat(d, colour), (0, 4, 0.92))
    return put(art + stroke("M-90-6h44m16 0h8M20 18h50M30-16h30", light(colour, 0.6), 4), (x, y, scale))


def drift(count, top, bottom, *colours):
    """Leaves or petals on the wind."""
    return "".join(flat(stamps(LEAF, spread(count, top, bottom)), colour) for colour in colours)


def waterfall(x, top, bottom, w):
    streaks = stamps("v34", spread(8, top, bottom - 50, x + 8, x + w - 8))
    foam = rounds(*((x + w * i / 4, bottom - i % 2 * 8, 17) for i in range(5)))
    water = fade(box(x, top, w, bottom - top), top, bottom, "#8FD8F5", "#DDF6FF")
    return water + stroke(streaks, WHITE, 4) + flat(foam, WHITE)
