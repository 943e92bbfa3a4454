#pragma once

#include "hunting/older_hit.hpp"
#include "hunting/stage_field.hpp"

/// Boss survival: twenty bosses in a row on the older field, each against its own clock.
namespace bosses {

inline constexpr int kSurvivalBosses = 20;
inline constexpr int kSurvivalTickets = 10;
inline constexpr int kSurvivalSeconds = 15;
// For each kill, the gold before the buffs.
inline constexpr int kSurvivalGold = 99'999'999;
inline constexpr int kSurvivalGems = 10;

/// What a run shows in place of the field's monsters.
struct SurvivalView {
    hunting::FieldView field;
    Object &보스몬스터전체, &타임슬라이더, &보스피슬라이더, &stagetext;

    void showRun(bool running) const;
    /// Brings the field back and asks for the result panel.
    void endRun(int lastStage) const;
};

/// The way into a run and out of it.
class 보서나오기숨기기 final : public Script {
public:
    struct Wiring {
        SurvivalView view;
        Template 보스티켓부족;
    };
    explicit 보서나오기숨기기(Wiring wiring) : w_(std::move(wiring)) {}

    void 나오기버튼();
    /// Breaks the run off; the next one goes on from the same stage.
    void 숨기기버튼();

private:
    Wiring w_;
};

/// Shows the boss of the run's stage, and ends the run after the last.
class boossustage final : public Script {
public:
    struct Wiring {
        SurvivalView view;
        Objects boss;
        ui::Text& stage;
    };
    explicit boossustage(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { DataController.보스서바이벌스테이지 = 1; }
    void onFrame() override;

    void bossstage(int stage) { showOnly(w_.boss, stage - 1); }
    /// Whether the last run beat every boss; its saved stage is the same as after losing to the last one.
    bool cleared() const { return cleared_; }

private:
    Wiring w_;
    bool cleared_ = false;
};

/// One boss of the run: it counts down, takes hits, and pays when it dies.
class 보스서바이벌 final : public Script {
public:
    struct Wiring {
        SurvivalView view;
        hunting::OlderHit hit;
        ui::Text &몬스터hp, &보스타임아웃텍스트;
        ui::Slider& 보스타임아웃HPbar;
        Template 골드보상캔버스, 죽음이미지;
        int 골드보상얼마 = kSurvivalGold;
        int hp증가 = 1;
    };
    explicit 보스서바이벌(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { w_.보스타임아웃HPbar.maxValue = kSurvivalSeconds; }
    void onFrame() override;
    void onContact(Object& other) override;

private:
    void timeOut();
    void die();

    Wiring w_;
    float 보스타임아웃 = kSurvivalSeconds;
};

/// The panel that sums up a finished run.
class resultset final : public Script {
public:
    struct Wiring {
        Object& 보상판넬;
        ui::Text &골드보상, &보석보상;
        const boossustage& director;
    };
    explicit resultset(Wiring wiring) : w_(wiring) {}
    void onStart() override;
    void onFrame() override;

    void 닫기();

private:
    Wiring w_;
};

}  // namespace bosses
