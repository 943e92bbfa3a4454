#pragma once

#include "bosses/lair.hpp"

namespace bosses {

inline constexpr std::int64_t kFinalBossBar = 9'000'000'000'000'000'000;
/// The full bars behind the first one.
inline constexpr int kFinalBossSpareBars = 100'000;

/// The final boss's hall: takes the fee and starts the fight.
class 최종보스 final : public Lair {
public:
    static constexpr int kTicketFee = 100'000;
    static constexpr int kRebirthGemFee = 1;

    struct Wiring {
        Stage stage;
        Object &판넬, &상단피;
        Template 재료부족;
    };
    explicit 최종보스(Wiring wiring) : Lair(wiring.stage), w_(std::move(wiring)) {}
    void onStart() override;

    void 입장하기();

private:
    void showFight(bool fighting);

    Wiring w_;
};

/// The final boss: it loses one bar at a time, and what it has lost stays lost between visits.
class 최종보스몬스터 final : public LairBoss {
public:
    struct Wiring {
        ui::Text &보스피1텍스트, &보스피2텍스트;
    };
    explicit 최종보스몬스터(Wiring wiring) : w_(wiring) {}

    void 피텍스트() override;
    void 피체크() override;

private:
    Wiring w_;
};

}  // namespace bosses
