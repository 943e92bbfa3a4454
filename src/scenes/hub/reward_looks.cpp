/*
 * Turns a grant into the icon, name and amount shown to the player, and draws the rows and
 * showpieces that present such rewards.
 */
#include "scenes/hub/reward_looks.hpp"

#include <map>

#include "scenes/kit/motion.hpp"

namespace scenes::village {

using namespace kit;

// The address of the stock is the key, so the same amount of gold and gems still gets different
// looks. `at` throws for a stock that isn't in the table, so a new kind of grant needs an entry.
RewardLook lookOf(const hub::Grant& grant) {
    struct Stock {
        const char *icon, *name, *unit;
    };
    const auto& data = DataController;
    static const std::map<const state::Property*, Stock> kStocks{
        {&data.gold, {"icons/gold", "골드", "원"}},
        {&data.보석, {"icons/gem", "보석", "개"}},
        {&data.환생보석, {"icons/rebirth_gem", "환생보석", "개"}},
        {&data.보스티켓, {"icons/ticket", "보스티켓", "장"}},
        {&data.몬스터경험치, {"icons/experience", "경험치", ""}},
        {&data.칼, {"icons/damage", "칼 레벨업", "단계"}},
        {&data.공격력증가물약, {"items/potion_attack", "공격력 물약", "개"}},
        {&data.골드획득증가물약, {"items/potion_gold", "골드 물약", "개"}},
        {&data.칼경험치획득증가물약, {"items/potion_experience", "칼경험치 물약", "개"}},
        {&data.보스처치물약, {"items/potion_boss", "보스처치 물약", "개"}},
        {&data.적생성딜레이감소물약, {"items/potion_spawn", "빠른 등장 물약", "개"}},
    };
    const Stock& stock = kStocks.at(&grant.stock);
    return {stock.icon, stock.name, number::grouped(grant.amount) + stock.unit};
}

Object& iconRow(Object& parent, Rect box, ui::Sprite icon, std::string heading) {
    Object& row = card(parent, box);
    // The icon's square is as wide as the row is high, less a margin of a seventh: about 15 for a
    // row of 106.
    picture(row, Rect{0, -2, box.h, box.h}.inset(box.h / 7), std::move(icon));
    label(row, {box.h, 8, box.w - box.h - 12, 36}, std::move(heading), style::heading.sized(26).left());
    return row;
}

// The rays are larger than the box: at a height of 230 they measure 276 and reach 23 beyond it
// above and below.
void showpiece(Object& parent, Rect box, ui::Sprite sprite) {
    ui::Image& rays = picture(parent, Rect::around(box.centre(), box.h * 1.2F, box.h * 1.2F), "effects/rays");
    rays.color = color::gold;
    rays.motion = motion::spin(16);
    picture(parent, Rect::around(box.centre(), box.h * 0.72F, box.h * 0.72F), std::move(sprite)).motion = motion::bob();
}

}  // namespace scenes::village
