#include "scenes/hub/panels.hpp"

namespace scenes::village {

using namespace kit;

Button& shortcut(Object& parent, Side side, int row, std::string caption, ui::Sprite icon) {
    const Rect first{side == Side::left ? 12.F : 604.F, 128, 104, 112};
    return button(parent, cell(first, row, 1, 12), std::move(caption), Look::quiet, std::move(icon));
}

}  // namespace scenes::village
