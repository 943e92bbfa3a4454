"""The final boss, the treasure chests and the layers of the hidden monster."""

from draw import group, save

from .beasts import BEASTS
from .celestials import CELESTIALS
from .chests import field_chest, grand_chest
from .dragon_king import dragon_king
from .elementals import ELEMENTALS
from .guardian import ARMS, BODIES, HEAD, LEFT_SHOULDER, RIGHT_SHOULDER, stand
from .helms import HELMS
from .woodland import WOODLAND


def _save_layer(name, anchor, parts):
    x, y = anchor
    save(f"hidden/{name}", 400, 400, group(*parts, x=x, y=y))


def make():
    save("bosses/final", 400, 400, *dragon_king())
    save("bosses/chest_closed", 256, 256, *grand_chest(is_open=False))
    save("bosses/chest_open", 256, 256, *grand_chest(is_open=True))
    save("bosses/field_chest", 128, 128, *field_chest())
    for number, body in enumerate(BODIES, 1):
        save(f"hidden/body_{number}", 400, 400, stand(body()))
    for number, (right, left) in enumerate(ARMS, 1):
        _save_layer(f"arm_right_{number}", RIGHT_SHOULDER, right())
        _save_layer(f"arm_left_{number}", LEFT_SHOULDER, left())
    for number, figure in enumerate(WOODLAND + BEASTS + HELMS + ELEMENTALS + CELESTIALS, 1):
        _save_layer(f"figure_{number}", HEAD, figure())
