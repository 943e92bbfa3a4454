#pragma once

#include "state/prelude.hpp"

namespace wardrobe {

/// The pet scene's doors to the other scenes; it counts the experience dungeon's cooldown down.
class 펫판넬 final : public Script {
public:
    struct Wiring {
        Object& 사냥터선택판넬;
        ui::Text& 경험치던전시간;
        ui::Image& 버튼이미지;
    };
    explicit 펫판넬(Wiring wiring) : w_(wiring) {}
    void onStart() override { w_.사냥터선택판넬.hide(); }
    void onFrame() override;

    /// Opens or closes the hunt-choice panel.
    void 사냥하기() { w_.사냥터선택판넬.setActive(!w_.사냥터선택판넬.active()); }
    /// Does nothing while the dungeon cools down.
    void 경험치던전();

    void 돌아가기() { leaveFor("main"); }
    void 진짜사냥하기() { leaveFor("사냥터선택"); }
    void 강화() { leaveFor("강화"); }
    void 장비() { leaveFor("장비"); }
    void 펫() { leaveFor("펫"); }
    void 환생() { leaveFor("환생"); }
    void 유물() { leaveFor("유물"); }
    void 의상() { leaveFor("코스튬2"); }
    void 보스() { leaveFor("BOSS"); }

private:
    void leaveFor(std::string_view sceneName);

    Wiring w_;
};

}  // namespace wardrobe
