/*
 * Raises the third damage for gold and gems, one step or ten at a time; until every condition is
 * met, the damage is held at 0. onFrame refreshes both costs before nextStep reads them, then
 * takes steps if a run is on. When gold runs short, a gold bar is broken and the run goes on; it
 * stops when gems or bars are lacking.
 */
#include "growth/third_enhancement.hpp"

#include <algorithm>

#include "growth/exchange.hpp"
#include "state/conventions.hpp"

namespace growth {
namespace {

TierStep nextStep() {
    const auto& data = DataController;
    return {data.데미지3차최종비용, data.강화3차보석비용, data.강화3차level * 100};
}

}  // namespace

int conditionsMet() {
    return static_cast<int>(std::ranges::count_if(DataController.강화3차조건, [](int flag) { return flag >= 1; }));
}

void 강화3차::onFrame() {
    auto& data = DataController;
    const bool open = conditionsMet() == combat::kCappedStats;
    w_.panel.showLock(open);
    if (!open) data.데미지3차 = 0;
    // Level 25 costs 102 gems: the division drops the remainder.
    data.강화3차보석비용 = data.강화3차level / 10 + 100;
    data.데미지3차최종비용 = data.데미지 + data.데미지2차 + data.데미지3차;
    w_.panel.showStep(data.강화3차level, data.데미지3차, nextStep());
    if (연속강화여부 > 0) takeSteps(연속강화여부);
}

void 강화3차::takeSteps(int times) {
    auto& data = DataController;
    const TierStep step = nextStep();
    // Ten steps are priced and gained at the current level: from level 20 they cost 1,020 gems and
    // give 20,000 damage.
    const BigInt gold = step.gold * times;
    if (payForStep(gold, step.gems * times)) {
        data.데미지3차 += step.gain * times;
        data.강화3차level += times;
    } else if (data.gold >= gold) {
        // Gold was enough, so gems were short and breaking a bar would not help.
        refuse();
    }
    // Also straight after a step, so that the gold for the next is ready.
    if (data.gold < gold && !breakGoldBar()) refuse();
}

void 강화3차::refuse() {
    state::showPopup(scene(), w_.panel.강화재료부족);
    연속강화중지();
}

void 강화3차::연속강화3차() {
    연속강화여부 = 1;
    w_.panel.showRunning(true);
}

void 강화3차::연속강화3차10배속() {
    연속강화여부 = kTenfold;
    w_.panel.중지버튼.show();
    w_.연속10배강화버튼.hide();
}

void 강화3차::연속강화중지() {
    연속강화여부 = 0;
    w_.panel.showRunning(false);
    w_.연속10배강화버튼.show();
}

void 강화3차::강화3차구매() {
    if (!w_.panel.payForTier()) return;
    DataController.강화3차 = 0;
    DataController.강화3차level = 1;
    DataController.데미지3차 = 1;
}

void 조건텍스트::onFrame() {
    for (int place = 0; place < combat::kCappedStats; ++place) {
        // Conditions count from 1, texts from 0. A finished text is not set back here.
        if (DataController.강화3차조건[place + 1] != 1) continue;
        w_.texts.at(place)->text = fmt::format("{} 조건 <완성>", kNames.at(place));
        w_.texts.at(place)->color = w_.red;
    }
}

}  // namespace growth
