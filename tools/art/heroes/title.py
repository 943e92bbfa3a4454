"""The title's lettering and the window's icon."""

from draw import CREAM, GEM, GOLD, INK, circle, group, light, linear, path, rect, save, stroke
from weapons.cel import sparkle
from weapons.parts import GRIP
from weapons.swords import sword

from .gloves import held, paw
from .skins import squire

VOWEL_A = "M118 0V64M118 32H144"
# The strokes of each syllable, where it stands, and its tilt.
SMALL_WORD = (
    ("M6 4H40Q42 26 35 42M68 4H104Q106 26 99 46M60 54V76M2 76H112", 80, 31, -3),  # 꼬
    ("M4 8H54V60H4ZM88 0V76M88 36H110", 230, 25, 2),  # 마
)
LARGE_WORD = (
    (f"M8 4H80Q78 46 34 66M8 33H68{VOWEL_A}M32 93H120V121H34V149H126", 66, 146, -1),  # 칼
    (f"M8 6H80M46 6Q42 46 6 62M44 32Q58 54 84 62{VOWEL_A}M34 92V149H120V92M34 118H120", 252, 142, 0),  # 잡
    ("M44 22C94 22 94 116 44 116C-6 116 -6 22 44 22ZM122 0V149", 440, 140, 2),  # 이
)
BACKING = "M90 36H320V150H376V286H104V204L76 160ZM460 180H510V240H460Z"  # fills the gaps between strokes


def _lettering(colour, width, x=0, y=0):
    return "".join(
        group(stroke(d, colour, width), x=left + x, y=top + y, turn=tilt)
        for d, left, top, tilt in SMALL_WORD + LARGE_WORD
    )


def _sword(level, x, y, turn, scale):
    return group(group(sword(level), x=-GRIP[0], y=-GRIP[1]), x=x, y=y, turn=turn, scale=scale)


def _logo():
    return (
        _lettering(CREAM, 50, y=2),
        stroke(BACKING, CREAM, 9),
        _lettering(INK, 41, y=2),
        path(BACKING, INK, 0),
        _lettering("#D97A1E", 20, y=4),
        linear("gold", 0, 0, 0, 150, (0, "#FFE477"), (0.5, GOLD), (1, "#FFAA2B")),
        _lettering("url(#gold)", 19),
        _lettering(CREAM, 4, -3, -4),
        _sword(9, 416, 80, 80, 0.9),
        sparkle(598, 96, 16, CREAM, 4),
        sparkle(30, 120, 15, GOLD, 4),
        sparkle(500, 22, 12, light(GEM), 4),
    )


def _icon():
    return (
        linear("sky", 0, 0, 0, 256, (0, "#7FE0FA"), (1, "#4D7FE8")),
        rect(6, 6, 244, 244, 54, "url(#sky)", 8),
        circle(122, 132, 102, CREAM, 0, 0.3),
        group(squire(), x=-36, y=-26, scale=0.9),
        _sword(5, 204, 190, 5, 0.8),
        group(held(paw(), True, 0, 0), x=204, y=190, scale=0.9),
        group(held(paw(), False, 0, 0), x=58, y=192, scale=0.9),
    )


def make():
    save("title/logo", 640, 320, group(*_logo(), x=18, y=6, scale=0.96))
    save("title/icon", 256, 256, *_icon())
