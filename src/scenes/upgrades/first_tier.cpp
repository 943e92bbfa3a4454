#include "scenes/upgrades/first_tier.hpp"

#include "growth/continuous_upgrade.hpp"
#include "scenes/kit/dialogs.hpp"

namespace scenes {
namespace {

using namespace kit;
using growth::UpgradeButton;

struct Row {
    ui::Text& text;
    Object& buttons;
    Button& buy;
    Button* repeat;
    Object& maxed;

    combat::newdamage::Row atCap() const { return {{buttons, text}, {maxed}}; }
};

/// A gold row has its price in its text; a gem row shows it on the button.
Row addRow(Object& tab, int place, std::string name, ui::Sprite icon, int gemPrice, growth::Repeat mode) {
    Object& row = card(tab, cell({12, 48, 672, 120}, place, 1, 6));
    picture(row, {10, 20, 76, 76}, std::move(icon));
    label(row, {94, 8, 330, 34}, std::move(name), style::heading.sized(26).left());
    ui::Text& text = label(row, {94, 46, 330, 62}, "", style::small.sized(24).left());

    Object& buttons = group(row);
    const Rect buyBox{428, 10, 132, 100};
    Button& buy = gemPrice > 0 ? priceButton(buttons, buyBox, "강화", "icons/gem", std::to_string(gemPrice), Look::gem)
                               : button(buttons, buyBox, "강화", Look::main, "icons/gold");
    Button* repeat = nullptr;
    if (mode != growth::kRepeatNothing) {
        repeat = &button(buttons, {566, 10, kTouch, 100}, "연속", Look::quiet, "icons/repeat");
        repeat->refresh = [repeat, mode] {
            repeat->plate->outlineColor = DataController.일반데미지자동여부 == mode ? color::gold : color::ink;
        };
    }
    Object& maxed = group(row);
    label(maxed, text.box, "최고 단계에 도달했습니다", style::note.left());
    stateBadge(maxed, {428, 10, 234, 100}, "MAX");
    maxed.hide();
    return {text, buttons, buy, repeat, maxed};
}

}  // namespace

FirstTier addFirstTier(Object& tab, ui::Text& title) {
    using namespace growth;
    Scene& scene = tab.scene();
    ui::Text& heading = label(tab, {24, 10, 648, 34}, "1차 강화", style::note.sized(24));
    const Row damage = addRow(tab, 0, "기본 공격력", "icons/damage", 0, kRepeatDamage);
    const Row critical = addRow(tab, 1, "치명타 데미지", "icons/critical_damage", 0, kRepeatCriticalDamage);
    const Row twice = addRow(tab, 2, "더블어택 데미지", "icons/double_damage", 0, kRepeatDoubleDamage);
    const Row criticalChance = addRow(tab, 3, "치명타 확률", "icons/critical_chance",
                                      UpgradeButton::kCriticalChancePrice, kRepeatCriticalChance);
    const Row doubleChance =
        addRow(tab, 4, "더블어택 확률", "icons/double_chance", UpgradeButton::kDoubleChancePrice, kRepeatDoubleChance);
    const Row interval = addRow(tab, 5, "자동사냥 간격", "icons/clock", UpgradeButton::kIntervalPrice, kRepeatNothing);
    Object& run = card(tab, {12, 810, 672, 112}, plate::well);

    auto& panel = scene.attach<UpgradeButton>({
        .upgradeName = "강화",
        .제목 = title,
        .중간설명 = damage.text,
        .중간설명2 = critical.text,
        .더블어택데미지텍스트 = twice.text,
        .중간설명3 = criticalChance.text,
        .더블어택확률텍스트 = doubleChance.text,
        .자동사냥텍스트 = interval.text,
        .자동사냥맥스레벨 = interval.maxed,
        .자동사냥기본버튼 = interval.buttons,
        .자동사냥속도텍스트 = interval.text,
        .연속강화텍스트 = label(run, {20, 8, 470, 96}, "", style::small.sized(24).left()),
        .레벨업소리 = sound(scene, "sounds/purchase"),
        .재료부족 = refusal("재료가 부족합니다", "icons/cost"),
    });
    damage.buy.onTap(OPERATION(panel, 일반데미지));
    critical.buy.onTap(OPERATION(panel, 치명타데미지));
    twice.buy.onTap(OPERATION(panel, 더블어택데미지));
    criticalChance.buy.onTap(OPERATION(panel, 치명타확률));
    doubleChance.buy.onTap(OPERATION(panel, 더블어택확률));
    interval.buy.onTap(OPERATION(panel, 자동사냥속도));

    auto& repeats = scene.attach<기본데미지연속강화>();
    damage.repeat->onTap(OPERATION(repeats, 자동시작));
    critical.repeat->onTap(OPERATION(repeats, 치명타자동시작));
    twice.repeat->onTap(OPERATION(repeats, 더블어택자동시작));
    criticalChance.repeat->onTap(OPERATION(repeats, 치명타확률자동시작));
    doubleChance.repeat->onTap(OPERATION(repeats, 더블어택확률자동시작));
    button(run, {500, 8, 164, kTouch}, "중지", Look::danger, "icons/stop").onTap(OPERATION(repeats, 자동정지));

    return {damage.atCap(), critical.atCap(), twice.atCap(), criticalChance.atCap(), doubleChance.atCap(), heading};
}

}  // namespace scenes
