#pragma once

#include "state/prelude.hpp"

namespace side {

/// What the clock sets a need to.
inline constexpr int kNeedRaised = 11;
/// Where a need's indicator goes out again.
inline constexpr int kNeedMet = 1;

/// The mini-game's care screen: hunger and death, the four care actions, work and the quests.
class gamefile final : public Script {
public:
    static constexpr int kFoodPrice = 30;
    static constexpr int kEyeDropPrice = 200;
    static constexpr int kExercisePrice = 500;
    static constexpr int kPowerExercisePrice = 1'000;
    static constexpr int kExercisesForPower = 4;
    static constexpr int kFirstCapacity = 100;
    static constexpr float kFirstHungerSeconds = 50;

    struct Wiring {
        ui::Text& 배고픔timer;
        ui::Slider& 배고픔바;
        Object &죽음, &주인공숨기기;
        ui::Text &안내텍스트, &퀘스트설명텍스트;
        Object &수영복피팅룸버튼, &안내버튼나오기;
        Template 밥주기이미지나오기;
        Object &안약이미지, &운동하기이미지, &파워운동하기버튼;
        Object &기본주인공, &일하기주인공, &일하기중지버튼, &일하기플레이버튼;
    };
    explicit gamefile(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

    void 밥첫번째();
    void 안약넣기();
    void 운동하기() { exercise(kExercisePrice, 1); }
    void 파워운동하기() { exercise(kPowerExercisePrice, 5); }
    void 일하기버튼() { work(true); }
    void 일중기버튼() { work(false); }

private:
    /// Every action asks for its full price, even when it then costs nothing. A shortage shows the notice.
    bool affords(int price);
    void spend(int price);
    void exercise(int price, int counted);
    void work(bool working);
    void die();

    Wiring w_;
    float 배고픔time = kFirstHungerSeconds;
};

}  // namespace side
