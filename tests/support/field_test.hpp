/*
 * Drives the hunting ground by hand: the fixture enters the field, stops the auto-hunt and lands
 * hits whose size the test sets through DataController.데미지. enterField comes before any strike, as
 * it rules out critical and double hits and lets the last automatic swing pass. The panel helpers
 * tap their way to a stage, and expectFieldIsPlayable ends with one real kill.
 */
#pragma once

#include <algorithm>

#include "hunting/stage_monster.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "state/conventions.hpp"
#include "support/game_test.hpp"

/// The older field, where the hero stands still and the test deals the hits.
class FieldTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Without critical hits and double attacks.
    void enterField() {
        DataController.치명타 = DataController.더블어택확률 = -1;
        const BigInt damage = DataController.데미지;
        DataController.데미지 = 1;  // for the swings of the first moments
        open("1");
        wait(0.6);
        press("사냥시작스크립트.자동사냥중지");
        wait(2);
        // Restored only after the two-second wait, so that a swing already under way still lands
        // for 1.
        DataController.데미지 = damage;
    }

    void strike() {
        kit::hitObject()(scene(), state::kStrikePoint);
        frames(2);
    }
    void strike(const BigInt& damage) {
        DataController.데미지 = damage;
        strike();
    }

    void openPanel(const std::string& name) { press("하단판넬나오기숨기기." + name + "판넬나오기"); }
    void chooseStage(int stage) {
        openPanel("사냥");
        // Stage 10 is still behind the first drawer, stage 11 behind the second.
        press(fmt::format("나오기숨기기2개.오브젝트{}나오기버튼", stage <= 10 ? 1 : 2));
        press(fmt::format("사냥터.사냥터{}", stage));
    }

    void pick(int ground) {
        openPanel("사냥");
        press("나오기숨기기2개.오브젝트3나오기버튼");
        press(fmt::format("stage3나오기숨기기.몬스터{}", ground));
        frames(1);
    }

    /// Whether a text reads exactly this.
    bool reads(std::string_view text) const {
        return std::ranges::any_of(shownTexts(), [&](const ui::Text* shown) { return shown->text == text; });
    }

    void expectFieldIsPlayable() {
        EXPECT_EQ(audio.music, "sounds/music_field");
        EXPECT_TRUE(canPress("하단판넬나오기숨기기.사냥판넬나오기"));
        EXPECT_TRUE(canPress("나오기숨기기1.나오기버튼"));
        EXPECT_EQ(player::auditScreen(*this), "");
        const std::int64_t kills = DataController.몬스터처치횟수;
        // The blow has to kill outright, because the count must rise by exactly one.
        strike(100'000'000);
        EXPECT_EQ(DataController.몬스터처치횟수, kills + 1);
    }
};
