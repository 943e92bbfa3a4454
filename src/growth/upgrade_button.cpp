/*
 * Sells the first tier's upgrades and keeps their rows on screen up to date. A tap and a running
 * repeat call the same buying methods, which pay, change the stat in DataController and end in
 * bought(), where the row is redrawn and the record saved. The gold rows share one path, steered
 * by a GoldRow each, and the two chances share buyChance(). The repeat mode lives in
 * DataController: while it is set, onFrame() tries at most one purchase a frame, and once it is
 * not, the run's count and cost are cleared.
 */
#include "growth/upgrade_button.hpp"

#include "combat/final_damage.hpp"
#include "state/conventions.hpp"

namespace growth {
namespace {

constexpr float kChanceStep = 0.5F;
constexpr float kShortestInterval = 0.1F;

// The stat and level are references, so price() and gain() follow their values at the moment of
// the call. For kDamage at stat 1000 and level 5 the price is 1000 * 2 = 2000 and the gain 5 * 40
// = 200.
template <class Stat>
struct GoldRow {
    Saved<Stat>& stat;
    Saved<int>& level;
    int priceFactor;
    int gainPerLevel;
    bool raisesPanelLevel;
    const char* title;

    BigInt price() const { return BigInt(stat.get()) * priceFactor; }
    BigInt gain() const { return BigInt(level) * gainPerLevel; }
};

const GoldRow<BigInt> kDamage{DataController.데미지, DataController.일반데미지level, 2, 40, true, "기본공격력 강화"};
const GoldRow<BigInt> kCriticalDamage{DataController.치명타데미지, DataController.치명타데미지level, 3, 30, false,
                                      "치명타 데미지 강화"};
const GoldRow<int> kDoubleDamage{DataController.더블어택데미지, DataController.더블어택데미지level, 4, 20, true,
                                 "더블어택 데미지 강화"};

std::string chanceText(float chance, std::string_view gap) {
    return fmt::format("\n{}{}% ->{}% (+0.5%)", number::general(chance), gap, number::general(chance + kChanceStep));
}

void forgetRun() {
    DataController.연속강화횟수 = 0;
    DataController.연속강화비용 = 0;
}

}  // namespace

UpgradeButton::UpgradeButton(Wiring wiring) : w_(std::move(wiring)) {
    // The name is read from w_ because the parameter has already been moved from.
    upgradeName = w_.upgradeName;
}

void UpgradeButton::buyForGold(const auto& row, Refresh refresh) {
    const BigInt price = row.price();
    DataController.연속강화횟수 += 1;  // failed attempts count too
    DataController.연속강화비용 += price;
    if (!state::pay(DataController.gold, price)) {
        // Running short of gold ends a repeat, which would otherwise open the popup again on each
        // frame.
        DataController.일반데미지자동여부 = kRepeatNothing;
        state::showPopup(scene(), w_.재료부족);
        return;
    }
    // The gain is read before the level rises: at level 5 the damage row adds 200, and with these
    // two lines swapped it would add 240.
    row.stat += row.gain();
    row.level += 1;
    bought(row.raisesPanelLevel, refresh);
}

void UpgradeButton::showGoldRow(const auto& row, ui::Text& text) {
    show(text,
         fmt::format("{}(+{})\n비용 {}원", number::grouped(row.stat.get()), row.gain(), number::grouped(row.price())));
    w_.연속강화텍스트.text = fmt::format("{}\n누적강화비용: {} ({}회)", row.title,
                                         number::grouped(DataController.연속강화비용), DataController.연속강화횟수);
}

void UpgradeButton::onStart() {
    DataController.일반데미지자동여부 = kRepeatNothing;
    forgetRun();
    DataController.LoadUpgradeButton(*this);
    UpdateUI();
    치명타데미지UpdateUI();
    치명타확률UpdateUI();
    더블어택데미지UpdateUI();
    더블어택확률UpdateUI();
    자동사냥속도UpdateUI();
}

void UpgradeButton::onFrame() {
    const bool fastest = DataController.자동사냥속도 <= kShortestInterval;
    w_.자동사냥맥스레벨.setActive(fastest);
    setActive({w_.자동사냥기본버튼, w_.자동사냥속도텍스트}, !fastest);
    // Runs before the check below, so a repeat that stops in this frame has its text and totals
    // reset at once. The totals of a single tap go the same way.
    repeat();
    if (DataController.일반데미지자동여부 != kRepeatNothing) return;
    w_.연속강화텍스트.text = "연속강화\n강화이후 중지를 눌러주세요";
    forgetRun();
}

void UpgradeButton::repeat() {
    // A tap in this same frame may already have reached the cap.
    const auto untilCap = [this](const auto& row, void (UpgradeButton::*buy)()) {
        if (!combat::atCap(row.stat.get())) (this->*buy)();
        if (combat::atCap(row.stat.get())) DataController.일반데미지자동여부 = kRepeatNothing;
    };
    // The chances have no stop of their own, but a row at MAX takes no more payment.
    const auto untilFull = [this](float chance, void (UpgradeButton::*buy)()) {
        // The purchase that fills the chance leaves the mode set; the next frame finds the chance
        // full and stops without paying.
        if (!combat::fullChance(chance)) return (this->*buy)();
        DataController.일반데미지자동여부 = kRepeatNothing;
    };
    switch (DataController.일반데미지자동여부) {
        case kRepeatDamage:
            return untilCap(kDamage, &UpgradeButton::일반데미지);
        case kRepeatCriticalDamage:
            return untilCap(kCriticalDamage, &UpgradeButton::치명타데미지);
        case kRepeatDoubleDamage:
            return untilCap(kDoubleDamage, &UpgradeButton::더블어택데미지);
        case kRepeatCriticalChance:
            return untilFull(DataController.치명타, &UpgradeButton::치명타확률);
        case kRepeatDoubleChance:
            return untilFull(DataController.더블어택확률, &UpgradeButton::더블어택확률);
        default:
            return;
    }
}

void UpgradeButton::일반데미지() {
    buyForGold(kDamage, &UpgradeButton::UpdateUI);
}

void UpgradeButton::치명타데미지() {
    buyForGold(kCriticalDamage, &UpgradeButton::치명타데미지UpdateUI);
}

void UpgradeButton::더블어택데미지() {
    buyForGold(kDoubleDamage, &UpgradeButton::더블어택데미지UpdateUI);
}

void UpgradeButton::치명타확률() {
    buyChance(kCriticalChancePrice, DataController.치명타, &UpgradeButton::치명타확률UpdateUI);
}

void UpgradeButton::더블어택확률() {
    buyChance(kDoubleChancePrice, DataController.더블어택확률, &UpgradeButton::더블어택확률UpdateUI);
}

void UpgradeButton::자동사냥속도() {
    // Too few gems end this quietly, without the popup of the other rows.
    if (!state::pay(DataController.보석, kIntervalPrice)) return;
    DataController.자동사냥속도 -= 0.1F;
    bought(true, &UpgradeButton::자동사냥속도UpdateUI);
}

void UpgradeButton::buyChance(int price, Saved<float>& chance, Refresh refresh) {
    if (!state::pay(DataController.보석, price)) {
        state::showPopup(scene(), w_.재료부족);
        return;
    }
    chance += kChanceStep;
    bought(true, refresh);
}

void UpgradeButton::bought(bool countsAsLevel, Refresh refresh) {
    w_.레벨업소리.play();
    // Raised before the save below, so that the record handed over includes this purchase.
    if (countsAsLevel) level = (BigInt(level) + 1).toInt();
    (this->*refresh)();
    DataController.SaveUpgradeButton(*this);
}

void UpgradeButton::UpdateUI() {
    showGoldRow(kDamage, w_.중간설명);
}

void UpgradeButton::치명타데미지UpdateUI() {
    showGoldRow(kCriticalDamage, w_.중간설명2);
}

void UpgradeButton::더블어택데미지UpdateUI() {
    showGoldRow(kDoubleDamage, w_.더블어택데미지텍스트);
}

void UpgradeButton::치명타확률UpdateUI() {
    show(w_.중간설명3, chanceText(DataController.치명타, ""));
}

void UpgradeButton::더블어택확률UpdateUI() {
    show(w_.더블어택확률텍스트, chanceText(DataController.더블어택확률, " "));
}

void UpgradeButton::자동사냥속도UpdateUI() {
    show(w_.자동사냥텍스트, fmt::format("{}초\n", DataController.자동사냥속도));
}

void UpgradeButton::show(ui::Text& row, std::string text) {
    w_.제목.text = upgradeName;
    row.text = std::move(text);
}

}  // namespace growth
