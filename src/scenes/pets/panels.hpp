#pragma once

#include "scenes/kit/buttons.hpp"
#include "wardrobe/pet_catalogue.hpp"

namespace scenes::pets {

/// One pet's place in the list.
struct Entry {
    Object &view, &buy;
    Object& owned;  ///< holds the two below
    Object &select, &chosen;
};

struct Roster {
    std::vector<Entry> entries;  ///< in the order of the pet table
    Objects revealed, locked;    ///< the two looks of the upgrade pets
    ui::Text& notice;
};

/// The twelve entries; their controls still need their operations.
Roster addRoster(Scene& scene);

void addNavigation(Scene& scene);

}  // namespace scenes::pets
