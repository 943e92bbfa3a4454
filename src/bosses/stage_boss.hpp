#pragma once

#include "hunting/older_hit.hpp"
#include "hunting/stage_field.hpp"

namespace bosses {

/// The boss of one stage of the older field. Its death opens the kill panel, whose claim button pays.
class BOSS final : public hunting::OlderFoe {
public:
    struct KillPanel {
        Object& 처치판넬;
        ui::Text &판넬골드보상텍스트, &판넬보석보상텍스트, &보스오브젝트획득텍스트;
    };
    struct Wiring {
        Body body;
        float 보스타임아웃;  ///< only shown: there is no time limit
        ui::Slider& 보스타임아웃HPbar;
        KillPanel panel;
    };
    explicit BOSS(Wiring wiring) : OlderFoe(wiring.body), w_(std::move(wiring)) {}
    void onFrame() override;

private:
    Wiring w_;
};

/// Summons the stage's boss for a ticket, and shows the cooldown in place of the button.
class 보스버튼나오기숨기기 final : public Script {
public:
    static constexpr int kTickets = 1;

    struct Wiring {
        hunting::FieldView view;
        hunting::StageBossBars bars;
        Object& 전체보스몬스터;
        Objects 보스몬스터;
        Object &보스기존버튼, &보스딜레이;
        ui::Text& 보스딜레이텍스트;
        Template 보스티켓부족;
    };
    explicit 보스버튼나오기숨기기(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { hunting::clearField(); }
    void onFrame() override;

    void 보스나오기버튼();
    void 공통적용();
    /// Back to the field and its music.
    void 보스숨기기버튼();

private:
    Wiring w_;
    float 보스딜레이시간 = 60;  ///< seconds
};

/// Gives up on a stage boss, which keeps its wounds. The ticket is gone.
class 보스포기 final : public Script {
public:
    struct Wiring {
        hunting::FieldView view;
        hunting::StageBossBars bars;
        Objects 보스몬스터;
        Object& 보스버튼;
    };
    explicit 보스포기(Wiring wiring) : w_(std::move(wiring)) {}
    void 포기하기();

private:
    Wiring w_;
};

}  // namespace bosses
