#pragma once

#include "state/prelude.hpp"

namespace combat {

/// A floating text: it stands off from where it was made, a little at random, and removes itself.
class 일반데미지 : public Script {
public:
    float DestroyTime = 0.5F;
    Vec3 offset{0, 1, 0};
    Vec3 randompo{0.5F, 0, 0};

    void onStart() override;
};

/// The floating text of the experience monsters.
class eventdamage final : public 일반데미지 {
public:
    eventdamage() { offset = {0, 1, -1}; }
};

/// A number that rises steadily, and leaves a text where a meteor meets it.
class 데미지 final : public Script {
public:
    struct Wiring {
        float movespeed;
        int damageNumber;
        ui::Text& displayNumber;
        Template 데미지텍스트;
    };
    explicit 데미지(Wiring wiring) : w_(std::move(wiring)) {}
    void onFrame() override;
    void onContact(Object& other) override;

private:
    Wiring w_;
};

/// Removes its object once its time has run down.
class destroyovertime final : public Script {
public:
    explicit destroyovertime(float seconds) : timeToDestroy(seconds) {}
    void onFrame() override;

private:
    float timeToDestroy;
};

}  // namespace combat
