/*
 * Builds the first upgrade tab: seven rows that sell upgrades, and below them a card for the
 * continuous run. Rows come first, because the scripts are wired with references to their texts,
 * buttons and badges; only then can the buttons be bound to the scripts. A row lays two faces on
 * one sheet, its buttons and a MAX badge, and the badge starts hidden. The repeat buttons and the
 * stop button follow one shared mode in DataController. The caller receives the five rows whose
 * switch to MAX belongs to the damage recompute.
 */
#include "scenes/upgrades/first_tier.hpp"

#include "growth/continuous_upgrade.hpp"
#include "growth/upgrade_displays.hpp"
#include "hunting/speed_upgrade.hpp"
#include "scenes/kit/battle.hpp"
#include "scenes/kit/panel_sounds.hpp"

namespace scenes {
namespace {

using namespace kit;
using growth::UpgradeButton;

constexpr Rect kLevelBox{342, 20, 82, 64};
constexpr Rect kButtonsBox{428, 4, 234, 98};

struct Row {
    Object& sheet;
    ui::Text& text;
    Object &buttons, &maxed;

    // Adds a new label on each call, so a row asks for it once. It hangs on the sheet and not on
    // the buttons, and so stays when the row turns to MAX.
    ui::Text& level() const { return label(sheet, kLevelBox, "", style::note); }
    // Pairs what leaves at the cap with what comes: the buttons and the row's text go, the badge
    // and its notice appear.
    combat::newdamage::Row atCap() const { return {{buttons, text}, {maxed}}; }
};

// Seven rows of 108 with gaps of 3 fill the tab from 42 down to 816, just above the card of the
// continuous run at 821.
Row blankRow(Object& tab, int place, std::string name, ui::Sprite icon) {
    Object& row = card(tab, cell({12, 42, 672, 108}, place, 1, 3));
    picture(row, {8, 20, 64, 64}, std::move(icon));
    label(row, {78, 6, 264, 34}, std::move(name), style::heading.sized(26).left());
    ui::Text& text = label(row, {78, 40, 264, 58}, "", style::small.left());
    Object& maxed = group(row);
    label(maxed, {78, 40, 264, 29}, "최고 단계에 도달했습니다", style::note.left());
    stateBadge(maxed, kButtonsBox, "MAX");
    maxed.hide();
    return {row, text, group(row), maxed};
}

struct StatRow : Row {
    Button& buy;
    Button* repeat = nullptr;
};

/// A gold row has its price in its text; a gem row shows it on the button.
StatRow addRow(Object& tab, int place, std::string name, ui::Sprite icon, int gemPrice, growth::Repeat mode) {
    const Row row = blankRow(tab, place, std::move(name), std::move(icon));
    Rect buyBox = kButtonsBox;
    // Makes room for the repeat button. That button starts at 662 - kTouch, so its right edge is
    // again 428 + 234 = 662, the edge of a row without one.
    if (mode != growth::kRepeatNothing) buyBox.w -= kTouch + 6;
    Button& buy = gemPrice > 0
                      ? priceButton(row.buttons, buyBox, "강화", "icons/gem", std::to_string(gemPrice), Look::gem)
                      : button(row.buttons, buyBox, "강화", Look::main, "icons/gold");
    if (mode == growth::kRepeatNothing) return {row, buy};
    Button& repeat =
        button(row.buttons, {buyBox.right() + 6, buyBox.y, kTouch, buyBox.h}, "연속", Look::quiet, "icons/repeat");
    // The mode is a single value and each row passes its own, so at most one row is outlined in
    // gold. The capture refers to the button itself, not to the local name, and stays valid after
    // the return as long as the button lives.
    repeat.refresh = [&repeat, mode] {
        repeat.plate->outlineColor = DataController.일반데미지자동여부 == mode ? color::gold : color::ink;
    };
    return {row, buy, &repeat};
}

void addSpeedRow(Object& tab, int place) {
    Scene& scene = tab.scene();
    const Row row = blankRow(tab, place, "자동사냥 속도", "icons/speed");
    speedFloor(scene, &label(row.sheet, {78, 69, 264, 29}, "", style::note.left()));
    // The floor label at 69 and the script's description at 40 take up the space of the usual
    // text, which spans 40 to 98.
    row.text.hide();
    Button& buy = priceButton(row.buttons, kButtonsBox, "강화", "icons/gem", "", Look::gem);
    auto& script = scene.attach<hunting::자동사냥비용>({
        .재료부족 = refusal("보석이 부족합니다", "icons/gem"),
        .레벨 = row.level(),
        .설명 = label(row.buttons, {78, 40, 264, 29}, "", style::small.left()),
        .비용버튼 = row.buttons,
        .맥스레벨버튼 = row.maxed,
        .비용텍스트 = *buy.price,
    });
    buy.onTap(OPERATION(script, 자동사냥비용버튼));
}

}  // namespace

FirstTier addFirstTier(Object& tab, ui::Text& title) {
    using namespace growth;
    Scene& scene = tab.scene();
    ui::Text& heading = label(tab, {24, 8, 648, 32}, "1차 강화", style::note.sized(24));
    const StatRow damage = addRow(tab, 0, "기본 공격력", "icons/damage", 0, kRepeatDamage);
    const StatRow critical = addRow(tab, 1, "치명타 데미지", "icons/critical_damage", 0, kRepeatCriticalDamage);
    const StatRow twice = addRow(tab, 2, "더블어택 데미지", "icons/double_damage", 0, kRepeatDoubleDamage);
    const StatRow criticalChance = addRow(tab, 3, "치명타 확률", "icons/critical_chance",
                                          UpgradeButton::kCriticalChancePrice, kRepeatCriticalChance);
    const StatRow doubleChance =
        addRow(tab, 4, "더블어택 확률", "icons/double_chance", UpgradeButton::kDoubleChancePrice, kRepeatDoubleChance);
    const StatRow interval =
        addRow(tab, 5, "자동사냥 간격", "icons/clock", UpgradeButton::kIntervalPrice, kRepeatNothing);
    addSpeedRow(tab, 6);
    Object& run = card(tab, {12, 821, 672, 104}, plate::well);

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
        .연속강화텍스트 = label(run, {20, 4, 470, 96}, "", style::small.sized(24).left()),
        .레벨업소리 = sound(scene, "sounds/purchase"),
        .재료부족 = refusal("재료가 부족합니다", "icons/cost"),
    });
    // The hammer rings as the finger lands; the purchase follows as it lifts.
    auto& sounds = panelSounds(scene);
    const auto bind = [](const StatRow& row, platform::Operation ring, platform::Operation buy) {
        row.buy.onPress(std::move(ring));
        row.buy.onTap(std::move(buy));
    };
    bind(damage, OPERATION(sounds, 일반데미지레벨업소리), OPERATION(panel, 일반데미지));
    bind(critical, OPERATION(sounds, 치명타데미지레벨업소리), OPERATION(panel, 치명타데미지));
    bind(twice, OPERATION(sounds, 더블어택데미지레벨업소리), OPERATION(panel, 더블어택데미지));
    bind(criticalChance, OPERATION(sounds, 치명타확률레벨업소리), OPERATION(panel, 치명타확률));
    bind(doubleChance, OPERATION(sounds, 더블어택확률레벨업소리), OPERATION(panel, 더블어택확률));
    bind(interval, OPERATION(sounds, 자동사냥레벨업소리), OPERATION(panel, 자동사냥속도));

    auto& repeats = scene.attach<기본데미지연속강화>();
    // repeat is null in a row built with kRepeatNothing, so the interval row must stay out of
    // these lines.
    damage.repeat->onTap(OPERATION(repeats, 자동시작));
    critical.repeat->onTap(OPERATION(repeats, 치명타자동시작));
    twice.repeat->onTap(OPERATION(repeats, 더블어택자동시작));
    criticalChance.repeat->onTap(OPERATION(repeats, 치명타확률자동시작));
    doubleChance.repeat->onTap(OPERATION(repeats, 더블어택확률자동시작));
    // The stop button lights up only while a row buys on its own.
    Button& stop = switchedButton(run, {500, 4, 164, kTouch}, "중지", Look::danger, "icons/stop");
    stop.onTap(OPERATION(repeats, 자동정지));
    run.refresh = [&stop] { stop.setActive(DataController.일반데미지자동여부 != growth::kRepeatNothing); };
    scene.attach<leveldata>({damage.level(), critical.level(), twice.level()});

    // Interval and speed are left out: their scripts were handed their buttons and badge directly.
    return {damage.atCap(), critical.atCap(), twice.atCap(), criticalChance.atCap(), doubleChance.atCap(), heading};
}

}  // namespace scenes
