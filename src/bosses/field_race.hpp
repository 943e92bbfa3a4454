#pragma once

#include "bosses/race_entry.hpp"

namespace bosses {

/// The older race, which turns a hunting field into the arena. It has no clock and brings one monster at most.
class xinbossstage final : public Script, public RaceEntry {
public:
    struct Wiring {
        Parts entry;
        Object &하단메뉴판넬, &일반몬스터관련, &보스버튼, &보스배경;
        Objects 배경;
    };
    explicit xinbossstage(Wiring wiring) : RaceEntry(wiring.entry, kOfferedFloors), w_(std::move(wiring)) {}
    void onStart() override;

    void 보스판넬열기() { loadScene("BOSS"); }
    void 랜덤맵();
    void 맵전체닫기();

private:
    void beginRun(int floor) override;
    void callOff() override;

    Wiring w_;
};

}  // namespace bosses
