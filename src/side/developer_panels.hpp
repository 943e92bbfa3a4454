#pragma once

#include "platform/engine.hpp"
#include "state/prelude.hpp"

// The developer's panels write the saved game directly, with no check and no limit.
namespace side {

/// Costume layers, weapons, auto-hunt and a wipe with grants.
class 장갑1 final : public Script {
public:
    struct Counter {
        const char* name;  ///< begins the names of its two buttons
        Saved<int>& number;
    };
    static const std::array<Counter, 5> kLayers;

    explicit 장갑1(ui::Text& axeLevel) : gg(axeLevel) {}
    void onFrame() override { gg.text = DataController.도끼.text(); }

    /// 장갑1버튼, 모자1버튼, 외뿔1버튼, 기본꼬리1버튼 and 악마꼬리1버튼.
    void resetLayer(int layer) { kLayers.at(layer).number = 1; }
    /// 장갑플러스, 모자플러스, 외뿔플러스, 기본꼬리플러스 and 악마꼬리플러스.
    void raiseLayer(int layer) { kLayers.at(layer).number += 1; }
    void 칼1버튼() { DataController.칼 = 1; }
    void 칼플러스() { DataController.칼 += 1; }
    void 도끼1버튼() { DataController.도끼 = 1; }
    /// Also leaves for the hub.
    void 도끼플러스();
    void 자동시작() { DataController.신자동사냥 = 1; }
    void 자동정지() { DataController.신자동사냥 = 0; }
    void 속도() { DataController.신자동사냥속도 += 0.5F; }
    void 초기화();

private:
    ui::Text& gg;
};

/// The mini-game's state, the time scale and a wipe with grants.
class 테스트 final : public Script {
public:
    void Delopen();
    void 테스트버튼() { DataController.퀘스트 += 1; }
    void 골드증가() { DataController.gold += 9'000'000; }
    void 시간증가() { DataController.날짜시간 += 10; }
    void 안약플러스() { DataController.안약 += 10; }
    void 안약마이너스() { DataController.안약 -= 10; }
    void 운동플러스() { DataController.운동 += 10; }
    void 운동마이너스() { DataController.운동 -= 10; }
    void 정지() { engine().timeScale = engine().timeScale == 0 ? 1 : 0; }
    /// Ends the slow motion that `test` begins.
    void 슬로우() { engine().timeScale = 1; }
};

/// Combat stats and currencies.
class test final : public Script {
public:
    void 칼증가() { DataController.칼 += 1; }
    void 칼감소() { DataController.칼 -= 1; }
    void 데미지증가() { DataController.데미지 += 50; }
    void 데미지감소() { DataController.데미지 -= 50; }
    void 골드증가() { DataController.gold += 10'000'000'000; }
    void 골드감소() { DataController.gold -= 10'000'000'000; }
    void 보석증가() { DataController.보석 += 5'000; }
    void 보석감소() { DataController.보석 -= 5'000; }
    void 치명타증가() { DataController.치명타 += 10; }
    void 치명타감소() { DataController.치명타 -= 10; }
    void 더블어택증가() { DataController.더블어택확률 += 10; }
    void 더블어택감소() { DataController.더블어택확률 -= 10; }
    // The speed is an interval: smaller is faster.
    void 자동사냥속도증가() { DataController.자동사냥속도 -= 0.1F; }
    void 자동사냥속도감소() { DataController.자동사냥속도 += 0.1F; }
    // Experience counts the kills that are left.
    void 경험치1증가() { DataController.칼경험치[1] -= 20; }
    void 경험치2증가() { DataController.칼경험치[2] -= 50; }
    void 경험치3증가() { DataController.칼경험치[3] -= 100; }
    void 보스티켓증가() { DataController.보스티켓 += 11; }
    void 슬로우() { engine().timeScale = 0.1F; }
};

/// Switches between sword and axe, or raises the one in hand.
class ssss final : public Script {
public:
    struct Wiring {
        ui::Text &tt, &tt2;
    };
    explicit ssss(Wiring wiring) : w_(wiring) {}
    void onFrame() override;
    void 칼증가();
    void 도끼증가();

private:
    Wiring w_;
};

/// A read-out of the first and second tier's damage, with the sword level to vary.
class tttt final : public Script {
public:
    explicit tttt(ui::Text& readOut) : 칼데미지(readOut) {}
    void onFrame() override;
    void sword플러스() { DataController.칼 += 1; }
    void sword마이너() { DataController.칼 -= 1; }

private:
    ui::Text& 칼데미지;
};

}  // namespace side
