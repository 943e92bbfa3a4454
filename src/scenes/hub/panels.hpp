#pragma once

#include "scenes/kit/page.hpp"

/// The parts of the hub, one file each.
namespace scenes::village {

enum class Side { left, right };
/// A button in the column down one side of the hub; `row` counts from 0.
kit::Button& shortcut(Object& parent, Side side, int row, std::string caption, ui::Sprite icon);

void addFigure(Object& parent);
void addBoardAndDoors(Scene& scene, Object& information);
void addStats(Scene& scene, Object& information);

}  // namespace scenes::village
