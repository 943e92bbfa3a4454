/*
 * Ties each button of the mode menu to a scene through the door operations it inherits: some open
 * at once, two need the master title and one waits for the dungeon's cooldown.
 */
#pragma once

#include "hub/doors.hpp"

namespace hub {

/// The mode menu: the doors to every kind of fight.
class 신메뉴입장 final : public Doors {
public:
    struct Wiring {
        Object& 로딩이미지;
        // The popup that both master-title doors show when the title is missing.
        Template 재료부족;
        ui::Text& 경험치던전시간;
        ui::Image& 버튼이미지;
    };
    // The base class is initialised before w_, so it has its loading image before the wiring is
    // moved.
    explicit 신메뉴입장(Wiring wiring) : Doors(wiring.로딩이미지), w_(std::move(wiring)) {}
    void onFrame() override;

    void 일반사냥터입장() { enter("사냥터판넬"); }
    void 보스사냥터입장() { enter("BOSS"); }
    void 신보스사냥터입장() { enter("BOSS2"); }
    void 히든사냥터입장() { enterAsMaster("BOSS3", w_.재료부족); }
    void 히든상점() { enterAsMaster("hiddenshop", w_.재료부족); }
    void 경험치던전사냥터입장() { enterExperienceDungeon(); }

private:
    Wiring w_;
};

}  // namespace hub
