#pragma once

#include "scenes/kit/battle_templates.hpp"
#include "support/hunt_test.hpp"

/// A game against a boss that stays in its scene, with hits of a known size.
class LairTest : public HuntTest {
protected:
    /// Makes every hit a normal one of 200, the costume included.
    void fixDamage() {
        data.치명타 = -1;
        data.데미지long최종 = 100;
    }
    /// Lands hits, all in one frame.
    void strike(int count = 1) {
        for (int hit = 0; hit < count; ++hit) kit::hitObject()(scene(), state::kStrikePoint);
        frames(1);
    }
};
