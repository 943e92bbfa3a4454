"""Things that grow. Each stands on its origin."""

from draw import CREAM, GOLD, group, light, shade, stroke

from .brush import WOOD, bunch, dots, edge, flat, form, inked, oval, rod, rounds, spread, stamps


def footing(rx):
    return flat(oval(rx * 0.15, 0, rx, rx * 0.2), "#2B2050", 0.16)


def tree(leaves, bark=WOOD, fruit=None):
    trunk = "M-30 0q16-14 14-70l-34-50 14-8 32 34 26-40 14 8-20 56q-2 56 16 70q-30 8-62 0z"
    crown = (-62, -168, 48), (-12, -216, 56), (52, -184, 50), (68, -140, 36), (4, -150, 48), (-52, -132, 32)
    art = footing(70) + form(trunk, bark, "M4-100h20l-8 30q-2 56 16 70l-22 4q-10-40-6-104z") + bunch(leaves, *crown)
    art += stroke("M-30-160q9 10 18 0q9 10 18 0M30-196q8 9 16 0M-76-150q8 9 16 0", shade(leaves, 0.2), 3)
    return art + (dots(((-56, -178), (4, -228), (56, -166), (-16, -134), (12, -184)), fruit, 15) if fruit else "")


def bush(colour, berries=None):
    art = bunch(colour, (-40, -22, 27), (-2, -38, 36), (38, -22, 27), (0, -16, 22))
    return footing(70) + art + (dots(((-38, -22), (-8, -48), (12, -24), (40, -28)), berries, 9) if berries else "")


def pine(colour, snow):
    art = footing(60) + inked("M-11 0v-50h22v50z", shade(WOOD))
    tier = form("M0-100Q-30-40-74-6q22 16 40 4q34 18 68 0q18 12 40-4Q30-40 0-100z", colour,
                "M0-100Q16-40 14 6l20-8q18 12 40-4Q30-40 0-100z")
    tier += flat("M0-102Q-20-62-46-34q14 10 26-2q18 18 36 0q14 12 30 2Q20-62 0-102z", snow)
    return art + "".join(group(tier, y=y, scale=scale) for y, scale in ((-36, 1), (-92, 0.8), (-142, 0.6)))


def palm():
    frond = form("M0 0Q60-66 140 6l-26-8-6-12-12 10-18-2-6-12-10 12z", "#4FC06A", shine="M24-13Q62-36 100-19")
    fan = ((-50, False), (48, True), (-8, False), (6, True), (34, False), (-36, True))
    trunk = form("M-20 0Q-14-170 46-280l22 10Q18-160 22 0z", "#C9925A")
    rings = stroke("M-14-40q16 8 32 2M-8-90q14 10 30 4M2-140q14 10 28 6M16-190q12 10 25 7", shade("#C9925A"), 3)
    crown = "".join(group(frond, x=56, y=-280, turn=turn, mirror=left) for turn, left in fan)
    return footing(60) + trunk + rings + crown + bunch("#96623E", (44, -268, 13), (70, -264, 13))


def bare_tree(colour):
    d = ("M-44 0q30-30 22-110q-4-40-50-56q-34-14-30-56q16 34 44 32q-10-24 2-46q2 40 44 66q-14-60 22-100q14-18 6-44"
         "q28 30 4 64q30 0 44-26q0 44-50 52q-8 40 6 72q34-6 50-30q12-16 40-12q-24 8-30 28q-16 36-56 50q-6 80 26 116z")
    hollow = flat(oval(0, -84, 9, 15), edge(colour))
    return footing(60) + form(d, colour, "M10-150l14 34q-6 80 26 116H18q-14-70-8-150z", "M-16-24q6-20 4-36") + hollow


def cactus():
    green = "#5DB872"
    arms = rod("M0-60h-26q-16 0-16-18v-32M0-84h26q16 0 16-18v-30", green, 22)
    body = form("M-21 0v-150a21 21 0 0 1 42 0V0z", green, "M8 0v-168q13 6 13 18V0z", "M-11-148v60M-46-110v24")
    spines = stroke(stamps("l4-5", spread(6, -140, -10, -10, 10)), CREAM, 2)
    return footing(44) + arms + body + spines + group(bloom("#FF8FB1"), y=-172)


def mushroom(cap):
    stem = form("M-11 0q-3-14 3-30h16q6 16 3 30q-11 4-22 0z", "#F6E7CB")
    top = form("M-34-28q2-36 34-36t34 36q-34 12-68 0z", cap, "M14-61q19 8 20 33q-17 6-34 6q24-10 14-39z")
    return footing(26) + stem + top + flat(rounds((-17, -40, 6), (1, -53, 5), (15, -36, 5)), CREAM)


def bloom(colour):
    return dots(((0, -8), (8, -2), (5, 7), (-5, 7), (-8, -2)), colour, 11) + dots([(0, 0)], GOLD, 8)


def flower(colour):
    return flat("M-2-22h4v16q6-9 14-7q-3 13-14 13q-14 0-17-13q8-2 13 6z", "#3E9A55") + group(bloom(colour), y=-28)


def fern(colour):
    """A fan of broad leaves, for the corners nearest to the eye."""
    leaf = form("M0 0Q-38-70 0-140Q38-70 0 0z", colour, "M0 0V-140Q38-70 0 0z")
    return "".join(group(leaf, turn=turn, scale=size) for turn, size in ((-58, 0.8), (56, 0.8), (-24, 1), (18, 1.05)))


def reeds(colour):
    blades = inked("M-14 0q-4-40-26-66q32 18 38 56q8-40 40-60q-22 30-24 70z", colour)
    return stroke("M-6-6l-8-90M4-6l10-110", colour, 4) + blades + rod("M-12-76l-2-22M12-92l2-24", "#96623E", 8)


def coral(colour):
    d = "M0 0v-50q-36-6-38-50M0-30q40-4 44-50M0-50q10-30 2-72M-30-70l-26-4M38-56l24 0M5-88l20-16"
    return rod(d, colour, 15) + dots(((-39, -98), (1, -120), (43, -78), (-2, -40)), light(colour), 7)


def kelp(colour):
    d = "M-8 0q-30-50-4-100t-4-100 14-110q-4 50 18 100t2 110 0 100z"
    return inked(d, colour) + stroke("M0-10q-22-44 2-92t-2-100", light(colour, 0.25), 3)
