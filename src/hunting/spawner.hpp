#pragma once

#include "combat/master_attack.hpp"
#include "combat/meteor.hpp"
#include "hunting/grounds.hpp"

namespace hunting {

/// Runs the hunting ground: one monster at a time, the fever that their kills build up, and the relic.
class 몬스터출현 final : public combat::MasterAttack {
public:
    struct Wiring {
        Display master;
        MonsterTemplates monsters;
        ui::Text& 몬스터hp;
        ui::Slider& 몬스터처치슬라이더;
        int 피버타임충족횟수;
        ui::Text& 피버타임적용텍스트;
        Object &피버타임적용텍스트오브젝트, &피버타임배경;
        Objects 배경;
    };
    explicit 몬스터출현(Wiring wiring) : MasterAttack(wiring.master), w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

    void 몬스터등장();
    /// Brings the ultra stage into 1 to 108, then its monster.
    void 초극하드스테이지재조정();
    void 초극하드몬스터등장();
    /// One frame of fever.
    void 피버적용();
    void 피버적용해제();
    void 랜덤맵();

private:
    void spawn();
    void showHitPoints();
    void stepSpawnTimer();
    void stepFever();
    std::int64_t feverThreshold() const { return std::int64_t{w_.피버타임충족횟수} - DataController.펫피버타임; }

    Wiring w_;
    Handle<combat::meteodata> meteodata_;
    float 피버시간 = 0;
};

}  // namespace hunting
