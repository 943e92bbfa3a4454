#pragma once

#include "hunting/grounds.hpp"

namespace hunting {

/// Keeps a monster on the developer's field, without the hunting ground's fever and relic.
class PracticeField final : public Script {
public:
    explicit PracticeField(MonsterTemplates monsters) : monsters_(std::move(monsters)) {}
    void onStart() override { clearField(); }
    void onFrame() override {
        if (monster_) return;
        wait_ -= deltaTime();
        if (wait_ > 0) return;
        wait_ = kPause;
        const int number = monsterOf(DataController.스테이지3몬스터넘버스테이지).value_or(1);
        monster_ = instantiate(monsters_.monster(number), {1.77F, 0.47F, 0});
    }

private:
    /// Seconds after a kill: long enough to touch the fever gold.
    static constexpr float kPause = 1.5F;

    MonsterTemplates monsters_;
    Handle<Object> monster_;
    float wait_ = 0;
};

}  // namespace hunting
