/*
 * Fills the upgrade sheet with the rows on which gold buys damage and critical hits. A row
 * attaches its growth script to the scene, sends the taps of its buy button there and dims the
 * button by the cost that the script holds, so price and purchase come from one source. Three rows
 * are made from one template; the last has a fixed price and writes its own texts.
 */
#include "growth/continuous_upgrade.hpp"
#include "growth/older_upgrades.hpp"
#include "scenes/field/field.hpp"

namespace scenes::field {
namespace {

constexpr Rect kTitle{146, 16, 300, 40};
constexpr Rect kBuyButton{452, 22, 202, 110};

Object& addRow(Object& body, int place, ui::Sprite icon) {
    Object& row = card(body, cell({0, 0, kSheetBody.w, 158}, place, 1));
    Object& frame = card(row, {12, 17, 120, 120}, {color::panel, 16});
    picture(frame, frame.area().inset(10), std::move(icon));
    return row;
}

// Fits any growth script that takes these four fields and offers 일반데미지, UpdateUI and currentCost.
// The price starts empty because the script is given its label.
template <class Upgrade>
void addTraining(Object& body, int place, const std::string& name, ui::Sprite icon) {
    Object& row = addRow(body, place, std::move(icon));
    Button& buy = priceButton(row, kBuyButton, name, "icons/gold", "");
    auto& upgrade = body.scene().attach<Upgrade>({
        .upgradeName = name,
        .제목 = label(row, kTitle, "", style::heading.left()),
        .upgradeDisplayer =
            label(row, {146, 34, 300, 104}, "", style::small.sized(24).left()),  // its first line is blank
        .비용 = *buy.price,
    });
    buy.onTap(OPERATION(upgrade, 일반데미지));
    dimUnless(buy, [&upgrade] { return DataController.gold >= upgrade.currentCost; });
    row.refresh = [&upgrade] { upgrade.UpdateUI(); };  // the other rows raise the same damage
}

void addFixedStep(Object& body, int place) {
    Object& row = addRow(body, place, "icons/upgrade");
    auto& step = body.scene().attach<growth::기본데미지연속강화>();
    step.레벨업소리 = sound(body.scene(), "sounds/purchase");
    ui::Text& title = label(row, kTitle, "", style::heading.left());
    ui::Text& gain = label(row, {146, 62, 300, 76}, "", style::small.sized(24).left());
    // The level is also the damage gained, so level 40 reads as +40.
    row.refresh = [&] {
        title.text = "담금질 LV." + number::n0(DataController.일반데미지level);
        gain.text = "값이 오르지 않아요\n공격력 +" + number::n0(DataController.일반데미지level);
    };
    // The price is written once, which holds as long as the step's cost stays the same; the
    // dimming below reads the cost afresh.
    Button& buy = priceButton(row, kBuyButton, "담금질", "icons/gold", number::n0(step.currentCost));
    buy.onTap(OPERATION(step, 강화버튼));
    dimUnless(buy, [&step] { return DataController.gold >= step.currentCost; });
}

}  // namespace

void fillUpgrades(const Sheet& sheet) {
    addTraining<growth::기본데미지업그레이드>(sheet.body, 0, "검술 수련", "icons/damage");
    addTraining<growth::치명타데미지업그레이드>(sheet.body, 1, "근력 수련", "icons/exercise");
    addTraining<growth::치명타확률업그레이드>(sheet.body, 2, "집중 수련", "icons/critical_chance");
    addFixedStep(sheet.body, 3);
}

}  // namespace scenes::field
