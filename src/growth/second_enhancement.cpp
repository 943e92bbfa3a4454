#include "growth/second_enhancement.hpp"

#include "combat/final_damage.hpp"
#include "state/conventions.hpp"

namespace growth {
namespace {

TierStep nextStep() {
    const auto& data = DataController;
    return {BigInt(data.데미지2차) * 3, data.강화2차보석비용, BigInt(data.강화2차level) * 20};
}

/// False, with the shortage shown, if the step cannot be paid for.
bool takeStep(Scene& scene, const Template& shortage) {
    // The held button and the continuous run can both come in the frame that reaches the cap.
    if (combat::atCap(DataController.데미지2차)) return true;
    const TierStep step = nextStep();
    if (!payForStep(step.gold, step.gems)) {
        state::showPopup(scene, shortage);
        return false;
    }
    DataController.데미지2차 += step.gain;
    DataController.강화2차level += 1;
    return true;
}

}  // namespace

void 강화2차script::onFrame() {
    auto& data = DataController;
    data.강화2차보석비용 = data.강화2차level / 10;
    w_.showStep(data.강화2차level, data.데미지2차, nextStep());
    if (data.강화2차 == 0 || data.강화2차 == 1) w_.showLock(data.강화2차 == 0);
    if (data.강화2차 == 1) data.데미지2차 = 0;

    if (data.데미지2차 == combat::kStatCap) {
        w_.레벨.text = "MAX";
        연속강화여부 = false;
    }
    if (연속강화여부) 강화버튼();
}

void 강화2차script::강화버튼() {
    if (!takeStep(scene(), w_.강화재료부족)) 연속강화여부 = false;
}

void 강화2차script::강화2차구매() {
    if (!w_.payForTier()) return;
    DataController.강화2차 = 0;
    DataController.강화2차level = 1;
    DataController.데미지2차 = 1;
}

void 강화2차script::run(bool running) {
    연속강화여부 = running;
    w_.showRunning(running);
}

void 연속강화::onFrame() {
    if (check) takeStep(scene(), 강화재료부족);
}

}  // namespace growth
