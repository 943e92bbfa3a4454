/*
 * Builds the goals dialog, one row for each entry of `hub::goals()`. The rows are laid out first
 * and collected for the script, which gets their text and claim button; the buttons are connected
 * last, since their handlers need the script.
 */
#include "hub/goals.hpp"

#include "scenes/hub/panels.hpp"
#include "scenes/hub/reward_looks.hpp"

namespace scenes::village {
namespace {

using namespace kit;

struct Heading {
    const char *icon, *text;
};
// Matched to `hub::goals()` by index, so both must keep the same order, and a new goal needs a
// heading here.
constexpr Heading kHeadings[]{
    {"icons/skull", "몬스터 처치 (피버 게이지)"},
    {"icons/damage", "일반 공격력"},
    {"icons/double_damage", "더블어택 공격력"},
    {"icons/critical_damage", "치명타 공격력"},
    {"icons/advert", "광고 시청"},
};

// Multiplies before the integer division, which would otherwise give 0 for every unfinished goal.
// 37 of 150 becomes 37,000 / 150 = 246, so the gauge shows 0.246. A target of zero gives an empty
// gauge instead of a division by zero.
float progress(const hub::Goal& goal) {
    constexpr int kSteps = 1000;
    if (goal.reached()) return 1;
    return goal.target > 0 ? static_cast<float>((goal.current() * kSteps / goal.target).toInt()) / kSteps : 0;
}

hub::보상::Row addRow(Object& body, std::size_t index) {
    const hub::Goal& goal = hub::goals()[index];
    Object& row = card(body, cell({0, 0, 640, 160}, static_cast<int>(index), 1));
    picture(row, {14, 32, 88, 88}, kHeadings[index].icon);
    label(row, {114, 10, 330, 36}, kHeadings[index].text, style::heading.sized(26).left());
    ui::Text& figures = label(row, {114, 46, 330, 68}, "", style::small.left());
    gauge(row, {112, 118, 330, 26}, color::done, [&goal] { return progress(goal); });

    // The pending card and the claim button share this rectangle; the button starts hidden.
    const Rect place{452, 22, 176, 112};
    const RewardLook reward = lookOf(goal.reward);
    Object& pending = card(row, place, {color::panel, 22});
    label(pending, {8, 12, 160, 40}, "진행 중", style::note);
    amount(pending, {10, 60, 156, 38}, reward.icon).text = reward.amount;
    Button& claim = priceButton(row, place, "받기", reward.icon, reward.amount);
    claim.hide();
    return {figures, claim};
}

}  // namespace

void addGoals(Scene& scene, Object& information) {
    Button& opener = shortcut(information, Side::left, 1, "목표", "icons/goal");
    claimDot(opener, hub::anyGoalReached);
    const Dialog sheet = simpleDialog(scene, opener, "목표", 832);

    std::vector<hub::보상::Row> rows;
    for (std::size_t index = 0; index < hub::goals().size(); ++index) rows.push_back(addRow(sheet.body, index));
    auto& script = sheet.body.attach<hub::보상>(rows);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].버튼.onTap(
            {fmt::format("보상.{}", hub::goals()[index].claim), [&script, index] { script.claim(index); }});
    }
}

}  // namespace scenes::village
