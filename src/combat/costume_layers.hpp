#pragma once

#include "state/prelude.hpp"

namespace combat {

/// A kind of accessory that the dress room sells in ten colours.
struct Accessory {
    const char* word;  ///< stands for the kind in the names of its operations
    state::ColourItems& colours;
    Saved<int>& slot;  ///< the colour last worn or viewed; 0 bare
};

extern const Accessory kHats, kGloves, kTails;

/// One layer of a figure's costume. Each way of dressing it tells whether it set any sprite.
struct CostumeLayer {
    struct Piece {
        ui::Image& object;
        std::function<ui::Sprite(int index)> sprite;  ///< 0 is bare
    };
    std::vector<Piece> pieces;

    /// Shows the worn colour; with none worn, a slot number of 0 bares the layer.
    bool showWorn(const Accessory& kind) const;
    /// Shows what the slot number names, owned or not.
    bool showViewed(const Accessory& kind) const;
    /// For the horn and the devil tail, which have no bare look.
    bool showVariant(int number) const { return number != 0 && show(number); }
    /// An index outside 0 to 10 changes nothing.
    bool show(int index) const;
};

struct CostumeLayers {
    CostumeLayer hat, gloves, tail, horn, devilTail;
};

}  // namespace combat
