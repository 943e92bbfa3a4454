#pragma once

#include "hub/doors.hpp"

namespace hub {

/// The hub: its doors, and a board of potions, level, running buffs and the dungeon's cooldown.
class 메인스크립트 final : public Doors {
public:
    struct Wiring {
        Object& 로딩이미지;
        Template 마스터칭호부족;
        Object &사냥터판넬, &정보창관련, &마스터칭호;
        ui::Text &attackadd22, &getgold22, &swordexp22, &보스처치텍스트메인, &적생성시간감소텍스트메인;
        ui::Text &레벨텍스트, &아이템적용중텍스트, &광고적용중텍스트, &경험치던전시간;
        ui::Image& 버튼이미지;
    };
    explicit 메인스크립트(Wiring wiring) : Doors(wiring.로딩이미지), w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override { coolExperienceDungeon(deltaTime()); }

    void 강화버튼() { enter("강화"); }
    void 장비버튼() { enter("장비"); }
    void 사냥버튼() { enter("사냥터판넬"); }
    void 펫버튼() { enter("펫"); }
    void 환생버튼() { enter("환생"); }
    void 유물버튼() { enter("유물"); }
    void 보스버튼() { enter("BOSS"); }
    void 의상버튼() { enter("코스튬2"); }
    void 신사냥터버튼() { enter("사냥터선택"); }
    void 마스터던전() { enterAsMaster("마스터던전", w_.마스터칭호부족); }
    void 경험치던전버튼() { enterExperienceDungeon(); }
    void 사냥버튼닫기();

    void 마스터칭호여부() { w_.마스터칭호.setActive(data2.마스터칭호 == 1); }
    /// Rewrites the board, and again every half second.
    void 메인텍스트();

private:
    Wiring w_;
};

}  // namespace hub
