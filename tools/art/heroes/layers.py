"""The layers that the game stacks into a hero.

All but the gloves share one canvas. From back to front: shadow, devil tail, tail (the skin's own while none is worn), skin, santa, hat left, hat right,
horn left, horn right, left glove (centred on 104, 238), weapon, right glove (centred on 246, 226).
"""

from draw import ground_shadow, save

from . import gloves, hats, horns, skins, tails

SHADOW = ground_shadow(160, 296, 92)
COLOURS = (
    "#F8F6FF",  # white
    "#EE4650",  # red
    "#FF94C2",  # pink
    "#A26BEE",  # purple
    "#4577EA",  # blue
    "#7FD8FA",  # sky blue
    "#62CC66",  # green
    "#FFD640",  # yellow
    "#FF8C2E",  # orange
    "#48435F",  # black
)
ACCESSORIES = {
    "tail": tails.tail,
    "devil_tail": tails.devil_tail,
    "hat_left": hats.hat,
    "hat_right": hats.ornament,
    "horn_left": horns.horn,
    "horn_right": horns.ring,
}


def _layer(name, drawing):
    save(f"hero/{name}", 320, 320, drawing)


def _gloves(number, drawing):
    save(f"hero/glove_right_{number}", 80, 80, gloves.held(drawing, True))
    save(f"hero/glove_left_{number}", 80, 80, gloves.held(drawing, False))


def make():
    _layer("shadow", SHADOW)
    _layer("santa", skins.santa())
    _layer("tail_0", tails.fluffy())
    _gloves(0, gloves.paw())
    for number, (skin, own_tail) in enumerate(zip(skins.SKINS, tails.OWN_TAILS), 1):
        _layer(f"skin_{number}", skin())
        _layer(f"own_tail_{number}", own_tail)
    for index, colour in enumerate(COLOURS):
        _gloves(index + 1, gloves.glove(index, colour))
        for name, accessory in ACCESSORIES.items():
            _layer(f"{name}_{index + 1}", accessory(index, colour))
