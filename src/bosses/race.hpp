#pragma once

#include "bosses/race_entry.hpp"
#include "combat/master_attack.hpp"
#include "combat/meteor.hpp"

namespace bosses {

/// Runs the boss race: one monster a floor against the clock, until a floor's time runs out.
class BOSS몬스터출현 final : public combat::MasterAttack, public RaceEntry {
public:
    struct Wiring {
        Display master;
        Parts entry;
        std::vector<std::reference_wrapper<ui::Image>> 층이미지;
        Objects 층버튼, 층자물쇠버튼;  ///< of the floors that need an axe
        ui::Image &일회이미지, &연속이미지;
        ui::Text &보스스테이지, &bosshp, &보스설명텍스트, &자동정지텍스트, &보스타임아웃텍스트;
    };
    explicit BOSS몬스터출현(Wiring wiring)
        : MasterAttack(wiring.master), RaceEntry(wiring.entry, kStartFloors), w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

    void 보스판넬열기();
    void 층선택(int row) override;
    /// For the developer: a run from floor 1065 that no time-out ends, whatever the tickets.
    void 테스트();

private:
    void showMode(bool single) override;
    void enter(bool single) override;

    void showRace();
    void stepCountdown();
    void stepSpawn();
    /// Starts a continuous run over if it can be paid, and resets any other. True if it was reset.
    bool restartOrReset();

    Wiring w_;
    Handle<combat::meteodata> meteodata_;
};

/// The race's result: it shows for three seconds.
class 보스레이스결과 final : public Script {
public:
    void onStart() override { object().destroyAfter(3); }
};

}  // namespace bosses
