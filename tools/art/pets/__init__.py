"""The twelve pets and the support drone, all facing right."""

from draw import ground_shadow, save

from .common import COMMON_PETS
from .drone import drone
from .rare import RARE_PETS


def make():
    for number, pet in enumerate(COMMON_PETS + RARE_PETS, 1):
        save(f"pets/pet_{number}", 192, 192, ground_shadow(96, 178, 54), *pet())
    save("pets/support", 192, 192, *drone())
