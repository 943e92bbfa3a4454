#pragma once

#include "combat/hit_resolver.hpp"
#include "combat/master_attack.hpp"

/// What the final boss's hall and the hidden dungeon have in common.
namespace bosses {

/// Runs a fight against one boss that stays in its scene: it steps the relic and carries the master's bursts.
class Lair : public combat::MasterAttack {
public:
    struct Stage {
        Display master;
        Object &보스, &하단피, &광고버튼, &보물상자;
    };
    explicit Lair(Stage stage) : MasterAttack(stage.master), stage_(std::move(stage)) {}
    void onStart() override;
    void onFrame() override;

    /// Puts the chest in the boss's place.
    void 보스죽음();

protected:
    const Stage& stage() const { return stage_; }

private:
    Stage stage_;
    Handle<combat::meteodata> meteodata_;
};

/// The boss of a lair: passes on what strikes it, then shows and checks its hit points.
class LairBoss : public Script {
public:
    void onStart() override;
    void onContact(Object& other) override;

    virtual void 피텍스트() = 0;
    virtual void 피체크() = 0;

private:
    Handle<combat::HitResolver> resolver_;
};

}  // namespace bosses
