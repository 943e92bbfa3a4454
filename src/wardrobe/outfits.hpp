#pragma once

#include "platform/animator.hpp"
#include "state/prelude.hpp"

namespace wardrobe {

/// Chooses among the five skins.
class Costumemenu final : public Script {
public:
    struct Wiring {
        Objects checkimage;
        ui::Image& shangimage;
        std::vector<ui::Sprite> changeimage;
        platform::Animator& anim;
        Object& effect;
    };
    explicit Costumemenu(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { Equipcheck(); }

    /// Marks the worn skin.
    void Equipcheck();
    void Equipopen(int count);
    /// Raises the three costume bonuses by one, for free.
    void Santa();

private:
    Wiring w_;
};

/// Puts the Santa outfit on and takes it off.
class 산타코스튬 final : public Script {
public:
    struct Wiring {
        Object &산타의상, &산타보유버튼, &산타장착버튼;
    };
    explicit 산타코스튬(Wiring wiring) : w_(wiring) {}
    void onStart() override;
    /// Unequip-all can take the outfit off at any time.
    void onFrame() override { 산타복내용(); }

    void 산타장착();
    void 산타벗기();
    void 산타입기();
    void 산타복내용();

private:
    Wiring w_;
};

}  // namespace wardrobe
