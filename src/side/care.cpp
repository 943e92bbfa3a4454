/*
 * Runs the care screen frame by frame. Hunger is kept twice, in the slider and in a timer that
 * decides on death; both lose the frame's time, and a meal adds five seconds to both. A death ends
 * the frame early, so quests, unlocks and indicators are skipped in it. Actions check the price
 * first, even where a pending need then makes them free.
 */
#include "side/care.hpp"

#include "side/quests.hpp"

namespace side {
namespace {

constexpr float kSecondsPerMeal = 5;

auto& data = DataController;

// Reacts to the two exact values only; a value between them, such as 10 or 2, leaves the indicator
// as it is.
void followNeed(Object& indicator, const BigInt& need) {
    if (need == kNeedRaised || need == kNeedMet) indicator.setActive(need == kNeedRaised);
}

}  // namespace

void gamefile::onStart() {
    if (data.타이머 <= 1) data.타이머 = kFirstCapacity;
}

void gamefile::onFrame() {
    w_.배고픔바.setValue(w_.배고픔바.value() - deltaTime());
    배고픔time -= deltaTime();
    if (배고픔time < 0) return die();
    w_.배고픔timer.text = fmt::format("{}/{:.1f}\n배고픔이 0이 되면 죽는다", data.타이머, w_.배고픔바.value());

    stepQuests(w_.퀘스트설명텍스트);
    if (data.운동횟수 >= kExercisesForPower) w_.파워운동하기버튼.show();
    if (data.퀘스트 >= kLastQuest) w_.수영복피팅룸버튼.show();
    followNeed(w_.안약이미지, data.안약);
    followNeed(w_.운동하기이미지, data.운동);
}

void gamefile::die() {
    배고픔time = 0;
    w_.죽음.show();
    w_.주인공숨기기.hide();
    w_.배고픔timer.text = "죽었음";
}

void gamefile::밥첫번째() {
    if (!affords(kFoodPrice)) return;
    spend(kFoodPrice);
    배고픔time += kSecondsPerMeal;
    w_.배고픔바.setValue(w_.배고픔바.value() + kSecondsPerMeal);
    data.밥주기 = kFed;
}

void gamefile::안약넣기() {
    if (!affords(kEyeDropPrice)) return;
    if (data.안약 > 0) {
        data.안약 -= kNeedRaised - kNeedMet;
    } else {
        spend(kEyeDropPrice);
    }
    if (data.퀘스트 == kEyeDropQuest) data.퀘스트 += 1;
}

void gamefile::exercise(int price, int counted) {
    if (!affords(price)) return;
    // A need of 11 takes ten presses to reach 1, where its indicator goes out, and an eleventh to
    // reach 0. After that a press costs gold and counts.
    if (data.운동 > 0) {
        data.운동 -= 1;
    } else {
        data.운동횟수 += counted;
        spend(price);
    }
}

bool gamefile::affords(int price) {
    if (data.gold >= price) return true;
    w_.안내버튼나오기.show();
    w_.안내텍스트.text = "돈이 부족합니다";
    return false;
}

void gamefile::spend(int price) {
    data.gold -= price;
    instantiate(w_.밥주기이미지나오기, object().position).destroyAfter(0.5F);
}

void gamefile::work(bool working) {
    setActive({w_.기본주인공, w_.일하기플레이버튼}, !working);
    setActive({w_.일하기주인공, w_.일하기중지버튼}, working);
}

}  // namespace side
