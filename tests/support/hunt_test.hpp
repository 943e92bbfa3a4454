#pragma once

#include "state/conventions.hpp"
#include "support/game_test.hpp"

/// A game on the hunting ground, without potions or advert buffs.
class HuntTest : public GameTest {
protected:
    HuntTest() {
        data.무제한버프 = 0;
        for (auto* timer : {&data.공격력5배시간, &data.골드획득5배시간, &data.칼경험치5배시간, &data.보스처치2배시간,
                            &data.적생성딜레이감소시간, &data.광고공격력5배시간, &data.광고골드획득5배시간,
                            &data.광고칼경험치5배시간, &data.광고보스처치2배시간, &data.적생성딜레이광고시간,
                            &data.적생성딜레이감소적용, &data.적생성딜레이광고아이템}) {
            *timer = 0;
        }
    }

    /// Chooses a ground in the catalogue and enters it.
    void enter(std::string_view selector, std::string_view stage = {}) {
        open("사냥터판넬");
        run(selector, stage);
        press("사냥터설명.a사냥터이동");
    }
    /// Enters a ground whose monster outlasts any test.
    void enterEndlessFight() {
        data.일반몬스터hp저장 = BigInt::power(10, 40);
        open("사냥터");
    }
    /// Lets auto-hunt begin, stops it, and waits for the last swing.
    void standStill() {
        wait(0.6);
        press("사냥시작스크립트.자동사냥중지");
        wait(1.5);
    }
    Object* monster() const {
        for (const auto& figure : scene().stage().children()) {
            if (figure->tag == state::tag::monster) return figure.get();
        }
        return nullptr;
    }
    /// Waits for a monster and takes its hit points.
    void kill() {
        ASSERT_TRUE(waitUntil([this] { return data.몬스터죽음여부 == 1; }));
        data.일반몬스터hp = data.초극하드일반몬스터hp = 0;
        frames(1);
    }
    /// Hits heard so far.
    int hits() { return audio.played["sounds/hit"] + audio.played["sounds/critical"] + audio.played["sounds/double"]; }

    state::MainData& data = DataController;
};
