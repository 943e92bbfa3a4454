#pragma once

#include "hunting/older_hit.hpp"
#include "platform/animator.hpp"

namespace hunting {

/// The monster of one stage: it pays for a kill and stands again in the same place.
class enemyhpc1 final : public OlderFoe {
public:
    struct Wiring {
        Body body;
        BigInt 골드보상얼마;
        Template 골드보상캔버스, 보스티켓캔버스, 보스오브젝트획득캔버스, 죽음이미지;
    };
    explicit enemyhpc1(Wiring wiring) : OlderFoe(wiring.body), w_(std::move(wiring)) {}
    void onFrame() override;

    /// A roll for the stage's boss object, at far better odds than a kill's.
    void 보스티켓획득();

private:
    void announceBossObject();

    Wiring w_;
};

/// Plays its monster's hit animation when the hero strikes it.
class 몬스터 final : public Script {
public:
    explicit 몬스터(platform::Animator& animator) : anim(animator) {}
    void onContact(Object& other) override;

private:
    platform::Animator& anim;
};

}  // namespace hunting
