#pragma once

#include "growth/upgrade_button.hpp"

namespace growth {

/// Starts and stops the continuous buying of an upgrade row, and keeps gold from staying negative.
class 기본데미지연속강화 final : public Script {
public:
    // The older step at a fixed price.
    int currentCost = 1;
    int goldByUpgrade = 0;
    Handle<platform::AudioSource> 레벨업소리;
    void 강화버튼();

    void onFrame() override {
        if (DataController.gold < 0) DataController.gold = 1;
    }

    void 자동시작() { DataController.일반데미지자동여부 = kRepeatDamage; }
    void 치명타자동시작() { DataController.일반데미지자동여부 = kRepeatCriticalDamage; }
    void 더블어택자동시작() { DataController.일반데미지자동여부 = kRepeatDoubleDamage; }
    void 치명타확률자동시작() { DataController.일반데미지자동여부 = kRepeatCriticalChance; }
    void 더블어택확률자동시작() { DataController.일반데미지자동여부 = kRepeatDoubleChance; }
    void 자동정지() { DataController.일반데미지자동여부 = kRepeatNothing; }
};

}  // namespace growth
