#pragma once

#include "state/prelude.hpp"

namespace scenes {

/// What the in-field race takes over.
struct LiveField {
    Object& hero;
    Object& bottomMenu;  ///< hidden for good by a paid start
    Object& monsters;    ///< the field's spawner and its gauges
    Objects backdrops;   ///< the fifteen
};

/// Adds the in-field race: its controls fill the top 200 pixels of `panel`, which must be at least 600 wide.
void addFieldRace(Object& panel, const LiveField& field);

}  // namespace scenes
