/*
 * Holds the endless goals in a table and runs their panel. An entry ties a saved target to a
 * function that works out the present value, so each frame compares live figures and shows the
 * button of a goal that is reached. A claim then raises the target and pays the reward.
 */
#include "hub/goals.hpp"

#include <algorithm>

namespace hub {
namespace {

auto& data = DataController;

// With damage 100, extra 50, sword damage 2 and factor 5 this gives (100 + 50) * 2 * 5 = 1500.
BigInt attack(const BigInt& extra, int factor) {
    return (data.데미지 + extra) * data.칼데미지 * factor;
}

// Panel rows and claim() find a goal by its index here, so reordering the table means reordering
// the rows too.
const Goal kGoals[]{
    {"몬스터처치보상버튼",
     data.몬스터처치보상,
     [] { return BigInt(data.몬스터처치횟수); },
     100,
     {data.gold, 10'000},
     "마리"},
    {"일반공격력", data.일반공격력보상, [] { return attack(0, 1); }, 50, {data.gold, 10'000}},
    {"더블어택공격력", data.더블어택공격력보상, [] { return attack(data.더블어택데미지, 2); }, 50, {data.gold, 10'000}},
    {"치명타공격력", data.치명타공격력보상, [] { return attack(data.치명타데미지, 5); }, 50, {data.gold, 10'000}},
    {"광고시청", data.광고보기보상, [] { return data.광고보기.get(); }, 10, {data.gold, 100'000}},
};

}  // namespace

std::span<const Goal> goals() {
    return kGoals;
}

bool anyGoalReached() {
    return std::ranges::any_of(kGoals, &Goal::reached);
}

void 보상::onFrame() {
    for (std::size_t index = 0; const Goal& goal : kGoals) {
        const Row& row = rows_.at(index++);
        row.텍스트.text = fmt::format("목표: {0}{2}\n현재: {1}{2}", goal.target, goal.current(), goal.unit);
        if (goal.reached()) row.버튼.show();
    }
}

void 보상::claim(std::size_t index) {
    const Goal& goal = kGoals[index];
    goal.target += goal.step;
    // onFrame() shows the button again if the raised target is already met. With 250 kills, a
    // target of 100 and a step of 100, two claims succeed in turn and the target stops at 300.
    rows_.at(index).버튼.hide();
    goal.reward.pay();
}

}  // namespace hub
