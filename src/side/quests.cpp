/*
 * Moves the player along a fixed list of quests, tested in order against the saved counters. One
 * call can pass several: at quest 3 with 운동횟수 at 4 it passes 3 and 4, then stops at 5 and leaves
 * that quest's text.
 */
#include "side/quests.hpp"

namespace side {
namespace {

auto& data = DataController;

struct Quest {
    const char* text;
    // A quest without a test is described but never passed by stepQuests, which also keeps the
    // number from running past the last.
    bool (*done)() = nullptr;
};

constexpr Quest kQuests[kLastQuest]{
    {"밥주기 1회", [] { return data.밥주기 == kFed; }},
    {"매일 오후 1시가 되면 눈 알레르기가 있어 안약을 넣어줘야한다\n병원치료로 완치 가능"},  // the eye drops end it
    {"매일 16시(오후4시)가 되면 운동하기: 2회", [] { return data.운동횟수 >= 2; }},
    {"운동 3번하기", [] { return data.운동횟수 >= 4; }},
    {"운동횟수 30회(파워운동: 운동횟수 +5증가)", [] { return data.운동횟수 >= 30; }},
    {"수영복 구매하기"},
};

}  // namespace

void stepQuests(ui::Text& description) {
    for (int step = 1; step <= kLastQuest; ++step) {
        if (data.퀘스트 != step) continue;
        const Quest& quest = kQuests[step - 1];
        description.text = quest.text;
        if (quest.done && quest.done()) data.퀘스트 += 1;
    }
    if (data.퀘스트 == kLastQuest) data.수영복보유수량 = 1;
}

}  // namespace side
