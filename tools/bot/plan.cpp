/*
 * Sets the course of a whole game: rebirths, then the axes, then the final boss and the hidden
 * stage. The loops read the game's own state instead of counting attempts, so a failed step is
 * tried again until it works or Bot's time limit throws.
 */
#include "bot/plan.hpp"

#include "bot/activities.hpp"
#include "combat/weapons.hpp"
#include "growth/rebirth.hpp"

namespace bot {
namespace {

using growth::kRebirths;
using growth::rebirthsDone;

constexpr double kShortHunt = 300, kLongHunt = 900;  // seconds

auto& data = DataController;

void goShopping(Bot& bot) {
    if (lowerTiersFull() && readyForFinalBoss() && huntsAtTopSpeed()) return;
    buyGems(bot);
    buyPets(bot);
    improveRelic(bot);
    buyUpgrades(bot);
}

void growUntil(Bot& bot, const Condition& strongEnough) {
    while (!strongEnough()) {
        hunt(bot, Prey::gold, kShortHunt);
        goShopping(bot);
    }
}

}  // namespace

std::list<Milestone> milestones() {
    std::list<Milestone> all{
        {"third tier", [] { return data.강화3차level > 1; }},
        {fmt::format("axe {}", combat::kAxes), [] { return data.도끼 >= combat::kAxes; }},
        {"master title", [] { return data2.마스터칭호 == 1; }},
        {"hidden stage cleared", [] { return data히든던전.히든스테이지클리어[1] == 1; }},
    };
    // The number is captured by value, since the conditions outlive this loop.
    for (int number = 1; number <= kRebirths; ++number)
        all.push_back({fmt::format("rebirth {}", number), [number] { return rebirthsDone() >= number; }});
    return all;
}

void playToTheEnd(Bot& bot) {
    bot.press("씬전환.Mainscene");
    bot.waitUntil([&] { return bot.atHub(); });
    collectGifts(bot);

    while (rebirthsDone() < kRebirths) {
        // The price rises by one each time: with two rebirths done, the third needs 3 gems.
        const int price = rebirthsDone() + 1;
        if (data.환생보석 < price) {
            // Spends what is already in hand, as growUntil hunts before it shops and does neither
            // once the tiers are full.
            goShopping(bot);
            growUntil(bot, lowerTiersFull);
            raceForRebirthGems(bot, price);
        }
        beReborn(bot);
    }

    while (data.도끼 < combat::kAxes) {
        goShopping(bot);
        hunt(bot, Prey::experience, kLongHunt);
        visitExperienceDungeon(bot);
    }

    growUntil(bot, readyForFinalBoss);
    while (data2.마스터칭호 == 0) beatFinalBoss(bot);
    clearHiddenStage(bot);
}

}  // namespace bot
