#pragma once

#include "bosses/lair.hpp"
#include "platform/audio.hpp"

namespace bosses {

/// The hidden dungeon's controller: the fight is on from the first frame.
class 히든던전 final : public Lair {
public:
    using Lair::Lair;
    void onStart() override;
};

/// The hidden dungeon's stage panel: chooses the stage, dresses its monster, and settles each kill.
class 히든몬스터변경 final : public Script {
public:
    /// The picture of that number, from 1.
    using Sprites = std::function<ui::Sprite(int)>;
    struct Wiring {
        std::vector<std::reference_wrapper<ui::Image>> 버튼;  ///< stage k at k - 1
        Template 스테이지미충족;
        ui::Text &보조조각획득확률, &보조조각, &보스피1텍스트;
        Object &보스전체, &스테이지판넬;
        ui::Text& 스테이지버튼텍스트;
        ui::Image &monsterone, &몸통, &왼팔, &오른팔;
        Sprites changeimage, 몸통이미지, 왼팔이미지, 오른팔이미지;
    };
    explicit 히든몬스터변경(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;

    /// Chooses a stage, if it is open. Its buttons run from 히든색상변경1 to 히든5색상변경6.
    void 히든색상변경(int stage);
    /// Opens or closes the stage list.
    void 스테이지펼치기();
    /// Refills the monster for the chosen stage.
    void 전체공통();

    void 죽음();
    void 스테이지클리어();
    void 아이템드랍();
    void 재생성();

    void 현재보조조각();
    void 버튼색상();
    void 아이템확정();

private:
    void dress(int stage);

    Wiring w_;
    int 스테이지여부 = 1;  ///< 1 while the list is open
};

/// The hidden dungeon's monster.
class 히든던전몬스터 final : public LairBoss {
public:
    struct Wiring {
        ui::Text& hp텍스트;
        platform::AudioSource& deathSound;
    };
    explicit 히든던전몬스터(Wiring wiring) : w_(wiring) {}

    void 피텍스트() override;
    void 피체크() override;

private:
    Wiring w_;
};

}  // namespace bosses
