/*
 * Shows the sword or axe in use, with its picture taken from the wired sprites. The two sword
 * windows read the equipped level every frame through equippedSword(), while the third asks for
 * the weapon in hand when it is told to draw. Without a weapon to show, each leaves the screen as
 * it was.
 */
#include "growth/weapon_windows.hpp"

#include "growth/sword_list.hpp"

namespace growth {
namespace {

using combat::Weapon;

constexpr int kLastPicturedSword = 18;
/// From the next one on, the bar's maximum is too long to stand beside the countdown.
constexpr int kLastShortCountdown = 17;

// The caller passes the highest level it can show; a level below 1 or above that gives nothing.
std::optional<Weapon> equippedSword(int last) {
    const int level = DataController.칼.get().toInt();
    if (level < 1 || level > last) return std::nullopt;
    return Weapon{Weapon::Kind::sword, level};
}

}  // namespace

void 현재장착칼::onFrame() {
    const auto sword = equippedSword(combat::kSwords);
    if (!sword) return;
    const int level = sword->level;
    w_.picture.sprite = w_.sprites(*sword);
    w_.칼레벨표시.text = fmt::format("LV.{}", level);
    if (level == 1) w_.칼설명표시.text = "가이아(기본)\n공격력X1";
    if (level == 2) w_.칼설명표시.text = "우라노스\n공격력X2";

    const std::int64_t start = swordCountdown(level);
    const std::int64_t left = DataController.칼경험치[level];
    w_.칼경험치bar.maxValue = static_cast<float>(start);
    w_.칼경험치bar.setValue(static_cast<float>(left));
    w_.칼경험치표시.text = level <= kLastShortCountdown ? fmt::format("{}/{}", start, left) : std::to_string(left);
    // Comes after the line above so that it replaces the negative count of the last sword.
    if (level == combat::kSwords && left < 0) w_.칼경험치표시.text = "완료";
}

void 현재장작칼정보창::onFrame() {
    if (const auto sword = equippedSword(kLastPicturedSword)) w_.picture.sprite = w_.sprites(*sword);
}

void 칼변경정보창::이미지나오기() {
    const auto weapon = combat::weaponInHand();
    if (!weapon) return;
    w_.picture.sprite = w_.sprites(*weapon);
    w_.picture.rotation = weapon->kind == Weapon::Kind::sword ? -15.22F : 40;
}

}  // namespace growth
