#pragma once

#include "state/prelude.hpp"

namespace combat {

/// Two more ways for a swing clip to make its hit object: anew, or from the pool.
class Justattack final : public Script {
public:
    explicit Justattack(Template hitObject) : 총알(std::move(hitObject)) {}
    void Bulletopen();
    void Bulletopen2();

private:
    Template 총알;
};

/// A hit object: it lasts 0.1 s and touches one monster at most.
class 총알충돌기본 final : public Script {
public:
    void onStart() override { object().destroyAfter(0.1F); }
    void onContact(Object& other) override;
};

/// A projectile that leaves something at the strike point when it meets a monster.
class 충돌 : public Script {
public:
    explicit 충돌(Template left, float seconds = 0.3F) : 나오기(std::move(left)), seconds_(seconds) {}
    void onContact(Object& other) override;

private:
    Template 나오기;
    float seconds_;  ///< how long that stays
};

}  // namespace combat
