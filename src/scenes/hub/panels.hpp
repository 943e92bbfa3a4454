#pragma once

#include "hub/hub_panels.hpp"
#include "scenes/kit/page.hpp"

/// The parts of the hub, one file each.
namespace scenes::village {

enum class Side { left, right };
/// A button in the column down one side of the hub; `row` counts from 0.
kit::Button& shortcut(Object& parent, Side side, int row, std::string caption, ui::Sprite icon);
/// Marks a shortcut that has something to claim for as long as it is there.
Object& claimDot(kit::Button& button);
/// Marks it only while there is something.
void claimDot(kit::Button& button, bool (*claimable)());

void addFigure(Object& parent);
void addBoardAndDoors(Scene& scene, Object& information);
void addStats(Scene& scene, Object& information);
void addGoals(Scene& scene, Object& information);
void addMailbox(Scene& scene, Object& information);
void addStarterGift(Scene& scene, Object& information, Object& figure);
void addGiftBox(Scene& scene, Object& information);

kit::Dialog rewardCodeDialog(Scene& scene);
kit::Dialog noticeDialog(Scene& scene, Object& information);
/// Empty until `fillSettings`, whose rows need the script that opens it.
kit::Dialog settingsDialog(Scene& scene);
void fillSettings(Scene& scene, Object& body, hub::설정나오기숨기기& panels);

}  // namespace scenes::village
