/*
 * Dresses the layers of a figure by giving every piece the sprite of one colour index, and reports
 * whether it did so.
 */
#include "combat/costume_layers.hpp"

namespace combat {

const Accessory kHats{"모자", data코스튬script.모자, data코스튬script.모자번호};
const Accessory kGloves{"장갑", data코스튬script.장갑, data코스튬script.장갑번호};
const Accessory kTails{"기본꼬리", data코스튬script.기본꼬리, data코스튬script.기본꼬리번호};

bool CostumeLayer::showWorn(const Accessory& kind) const {
    // Counting down makes the highest colour win if several are marked as worn: 3 and 7 give 7.
    for (int colour = state::kColours; colour >= 1; --colour) {
        if (kind.colours.장착여부[colour] == 1) return show(colour);
    }
    return kind.slot == 0 && show(0);
}

bool CostumeLayer::showViewed(const Accessory& kind) const {
    return show(kind.slot);
}

bool CostumeLayer::show(int index) const {
    if (index < 0 || index > state::kColours) return false;
    for (const auto& [object, sprite] : pieces) object.sprite = sprite(index);
    return true;
}

}  // namespace combat
