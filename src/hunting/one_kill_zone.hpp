#pragma once

#include <memory>

#include "state/prelude.hpp"

namespace hunting {

/// Just under two double attacks.
BigInt oneKillHitPoints();
/// What a kill pays with the buffs in force, given its monster's gold.
BigInt oneKillPay(const BigInt& gold);
/// Half the base attack.
BigInt oneKillGold();
BigInt oneKillExperience();

/// Switches the one-kill zone on and off, and answers each request for a monster after a moment.
class 원킬존사냥터 final : public Script {
public:
    struct Wiring {
        Object &사냥터판넬, &주인공, &hpbar, &설명텍스트오브젝트, &원킬존입장버튼, &원킬존나가기버튼;
        Objects 배경;
        Template 원킬몬스터;
    };
    explicit 원킬존사냥터(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

    void 원킬존입장공통() { showInside(true); }
    void 원킬존나가기공통() { showInside(false); }
    /// Starts the hunt.
    void 사냥터1();
    void 원킬사냥종료();
    void 사냥터판넬버튼();
    void 공통적용();
    void 랜덤맵();
    void 맵전체사냥터판넬() { setActive(w_.배경, false); }

private:
    void showInside(bool inside);

    Wiring w_;
    float waited_ = 0;  ///< seconds since the request
};

/// The zone's monster: it resolves the hero's hits itself, without any multiplier.
class onekillmonster final : public Script {
public:
    struct Texts {
        Template 데미지텍스트, 크리티컬데미지, 더블어택데미지, 골드보상캔버스, 죽음이미지;
    };
    /// All the monsters of a scene share their texts.
    explicit onekillmonster(std::shared_ptr<const Texts> texts) : texts_(std::move(texts)) {}
    void onStart() override;
    void onFrame() override;
    void onContact(Object& other) override;

private:
    void take(const BigInt& damage, const Template& text);

    std::shared_ptr<const Texts> texts_;
};

}  // namespace hunting
