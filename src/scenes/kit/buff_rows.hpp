#pragma once

#include "hub/buffs.hpp"
#include "scenes/kit/buttons.hpp"

/// How the buffs look, in the panels of potions and adverts and on the battle screen.
namespace kit {

struct BuffLook {
    const char *name, *icon, *potion;
};
inline constexpr hub::PerBuff<BuffLook> kBuffLooks{{{
    {"공격력 X5", "icons/buff_attack", "items/potion_attack"},
    {"골드획득 X5", "icons/buff_gold", "items/potion_gold"},
    {"칼경험치 X5", "icons/buff_experience", "items/potion_experience"},
    {"보스처치 X2", "icons/buff_boss", "items/potion_boss"},
    {"몬스터 빨리 등장", "icons/buff_spawn", "items/potion_spawn"},
}}};

inline constexpr float kBuffRowPitch = 124;

/// A row of a dialog. While its buff runs, `running` shows over the line that describes it.
struct BuffRow {
    Object& root;
    ui::Text& about;
    Object& running;
    ui::Text& remaining;
    Rect action;  ///< where its button goes
};
BuffRow buffRow(Object& body, int place, ui::Sprite icon, std::string name, std::string about);

/// Holds small clocks and keeps the shown ones together on the left; what does not fit goes on below the line.
Object& buffClocks(Object& line);
/// The text's parent is the pill to show and hide.
ui::Text& buffClock(Object& clocks, ui::Sprite icon, Color tone);

}  // namespace kit
