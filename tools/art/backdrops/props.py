"""Stones, buildings and other outdoor props. Each stands on its origin."""

from draw import CREAM, GOLD, RED, group, light, shade, stroke

from .brush import WOOD, arch, block, box, dots, edge, flat, form, glow, inked, oval, put, rod, rounds, slab, stamps
from .plants import footing

PANE = "#FFE08A"
PARTY = (RED, GOLD, "#5FD4F4", "#7BE07B", "#C99BFF")


def rock(colour):
    d = "M-32 0l4-22 18-16 26 3 14 17 4 18q-32 7-66 0z"
    return footing(40) + form(d, colour, "M16-35l14 17 4 18-40 3 18-16z", "M-21-20l12-11")


def crystals(colour):
    shard = inked("M-12 0l-8-78 20-32 20 32-8 78z", colour) + flat("M-10-2l-8-76 18-29-4 32z", light(colour, 0.55))
    shard += flat("M10-2l8-76-18-29 6 32z", shade(colour, 0.22))
    return group(shard, x=-14, turn=-30, scale=0.65) + group(shard, x=14, turn=26, scale=0.75) + shard


def fence(posts, colour=WOOD):
    rails = inked(box(-14, -44, posts * 40 + 4, 9) + box(-14, -22, posts * 40 + 4, 9), shade(colour, 0.15))
    return rails + inked(stamps("v-52l9-10 9 10v52z", ((i * 40, 0) for i in range(posts))), colour)


def window(x, foot, w, h, frame=WOOD, pane=PANE):
    bars = f"M{x} {foot}v{-h}M{x - w / 2:g} {foot - h * 0.45:.0f}h{w}"
    return flat(arch(x, foot, w, h), pane) + stroke(arch(x, foot, w, h) + bars, frame, 3 + w // 25)


def house(roof, wall="#FFF0D2"):
    tiles = stamps("q9 11 18 0q9 11 18 0", ((-56, -150), (6, -156), (-26, -128), (34, -122), (-76, -116)))
    return (
        footing(100) + block(34, -204, 26, 50, "#C9A08C") + block(-76, -104, 152, 104, wall)
        + flat(box(-76, -104, 152, 20), edge(wall), 0.25) + stroke("M-73-96V-3H73V-96", WOOD, 7)
        + form("M-62-180H62q12 50 36 78q-98 16-196 0q24-28 36-78z", roof,
               "M40-180h22q12 50 36 78l-36 5z", "M-54-171h60")
        + stroke(tiles, shade(roof), 3) + inked(arch(-30, 0, 40, 66), WOOD) + dots([(-19, -28)], GOLD, 6)
        + window(32, -30, 36, 42, pane="#A8E2F7") + slab(10, -30, 44, 10, WOOD, 2)
        + dots(((17, -33), (32, -35), (47, -33)), "#FF8FB1", 11)
    )


def windmill():
    sail = inked(box(3, -118, 32, 92), CREAM) + stroke("M0 0v-120M3-95h32M3-72h32M3-49h32", WOOD, 4)
    sails = "".join(group(sail, y=-160, turn=turn + 32) for turn in range(0, 360, 90))
    body = form("M-56 0l20-150h72L56 0z", "#FBE8C8", "M16-150h20L56 0H26z") + inked(arch(0, 0, 30, 48), WOOD)
    cap = form("M-46-148q8-44 46-58q38 14 46 58z", "#EE6F5E")
    return body + window(0, -76, 20, 28) + cap + sails + inked(rounds((0, -160, 10)), WOOD)


def castle(wall, roof):
    def tower(x, w, h):
        top = form(f"M{x - w // 2 - 8} {-h}q{w // 3} -20 {w // 2 + 8} {-w - 20}q8 {w} {w // 2 + 8} {w + 20}z", roof)
        flag = flat(f"M{x - 1} {-h - w - 16}v-26l26 8-23 8v10z", GOLD)
        return block(x - w // 2, -h, w, h, wall) + flag + top + flat(arch(x, 46 - h, 14, 28), shade(roof, 0.4))

    battlement = inked("M-90 0v-84" + "h12v10h12v-10" * 7 + "h12V0z", wall)
    keep = tower(-46, 36, 140) + tower(50, 36, 156) + tower(0, 56, 190)
    return keep + battlement + tower(-100, 44, 104) + tower(100, 44, 104) + flat(arch(0, 0, 42, 56), shade(roof, 0.4))


def column(h, colour, broken=False):
    base = slab(-44, -22, 88, 22, colour)
    flutes = stroke(f"M-14-30V{34 - h}M4-30V{34 - h}", shade(colour, 0.15), 4)
    shadow = box(14, 8 - h, 18, h - 8)
    if broken:
        return form(f"M-32 0V{-h}l16-16 14 18 14-8 20 14V0z", colour, shadow) + flutes + base
    shaft = form(box(-32, -h, 64, h), colour, shadow) + flutes
    return shaft + base + slab(-38, 8 - h, 76, 18, shade(colour, 0.1)) + slab(-48, -8 - h, 96, 20, colour)


def flame(colour="#FF8A3D", core="#FFE27A"):
    d = "M0 0q-30 0-28-28q0-14 10-26q2 10 8 12q-4-26 16-44q-2 22 12 36q4-4 4-12q10 16 8 34Q28 0 0 0z"
    return glow(0, -34, 92, colour) + flat(d, colour) + put(flat(d, core), (0, 0, 0.56))


def brazier(metal, *fire):
    stand = form("M-26 0l16-18v-56h20v56L26 0z", metal)
    bowl = form("M-42-100h84q-6 34-42 34t-42-34z", metal, "M20-100h22q-6 34-42 34q20-10 20-34z")
    return stand + group(flame(*fire), y=-96) + bowl + slab(-46, -106, 92, 11, light(metal, 0.2))


def lantern(colour=PANE, frame="#80648C"):
    """Its origin is the middle of its light."""
    cage = stroke("M-15-18l3 36h24l3-36M0-18v36", frame, 3) + flat("M-23-16L0-36l23 20zM-15 17h30v7h-30z", frame)
    return glow(0, 0, 66, colour) + flat("M-15-18l3 36h24l3-36z", light(colour, 0.3)) + cage


def lamp_post(colour=PANE):
    return rod("M0 0v-150M-10 0h20", "#5A4668", 6) + group(lantern(colour), y=-170)


def banner(colour, h=220, emblem="M0 62l9 14v52h14v9H5v18H-5v-18h-18v-9h14V76z"):
    """Hangs from its origin."""
    cloth = form(f"M-42 0h84v{h}l-42-30-42 30z", colour, f"M24 0h18v{h}l-18-13z")
    trim = stroke(f"M-32 8v{h - 28}l32-23 32 23V8", GOLD, 3)
    return cloth + trim + flat(emblem, GOLD) + rod("M-52 0H52", GOLD, 6)


def bunting(y, sag, colours=PARTY):
    flags = ""
    for i, x in enumerate(range(24, 720, 56)):
        side = x / 360 - 1
        flag = flat("M-21 0h42L0 46z", colours[i % len(colours)])
        flags += group(flag, x=x, y=y + sag * (1 - side**2), turn=-side * sag * 0.3)
    return flags + stroke(f"M0 {y}q360 {2 * sag} 720 0", CREAM, 5)


def barrel():
    body = form("M-30 0q-14-40 0-80h60q14 40 0 80q-30 8-60 0z", WOOD, "M14-80h16q14 40 0 80l-16 3q10-40 0-83z")
    hoops = stroke("M-35-20q35 9 70 0M-35-60q35 9 70 0", "#6B6280", 6)
    return footing(44) + body + hoops + inked(oval(0, -80, 30, 7), light(WOOD, 0.25))


def chest(colour=WOOD):
    body = form("M-46 0v-46q0-26 24-26h44q24 0 24 26V0z", colour, box(-46, -40, 92, 40))
    return footing(56) + body + rod("M-30-3v-66M30-3v-66M-44-40h88", GOLD, 5) + slab(-9, -50, 18, 22, GOLD)


def pumpkin():
    ribs = inked(oval(0, -24, 34, 25), "#F58A34") + inked(oval(0, -24, 16, 25), "#FFA24A")
    return footing(36) + rod("M0-46q0-10 8-14", "#5E9A48", 5) + ribs


def sailboat(colour):
    return inked("M-36 0h72l-14 18h-44z", colour) + inked("M0-4v-60q34 26 30 60zM-6-4v-44l-24 44z", CREAM)


def island(top, stone):
    """A floating island; its origin is the middle of its lawn."""
    root = form("M-100 4l18 46 24 8 18 46 22-4L2 144l26-56 26-6 16-38 18-4 12-36z", stone,
                "M30 4L2 144l26-56 26-6 16-38 18-4 12-36z", "M-72 36l30 4M-34 74h20")
    return root + inked("M-106 4q6-22 106-22T106 4q-4 22-28 14q-22 18-46 4q-30 18-58 0q-26 14-48-4q-28 8-32-14z", top)
