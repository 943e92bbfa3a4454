/*
 * Buys upgrades in a fixed order: the first tier, the second, and once both are full, hunting
 * speed and the third. A tap starts each continuous run, and keepBuying then watches the stat
 * itself to decide when to stop it.
 */
#include "bosses/final_boss.hpp"
#include "bot/activities.hpp"
#include "combat/final_damage.hpp"

namespace bot {
namespace {

using combat::atCap;
using combat::fullChance;

auto& data = DataController;

/// Starts a continuous upgrade, and stops it when there is `enough` or the stat no longer rises.
void keepBuying(Bot& bot, std::string_view start, std::string_view stop, const state::Property& stat,
                const Condition& enough) {
    if (enough()) return;
    bot.press(start);
    std::string seen;
    // exchange stores the current text and hands back the one from the check before, so the run
    // also ends when two checks in a row, one wait apart, read the same.
    bot.waitUntil([&] { return enough() || std::exchange(seen, stat.text()) == stat.text(); });
    if (bot.canPress(stop)) bot.press(stop);
}

void buyFirstTier(Bot& bot) {
    const auto fill = [&](std::string_view start, const auto& stat, auto full) {
        keepBuying(bot, fmt::format("기본데미지연속강화.{}", start), "기본데미지연속강화.자동정지", stat,
                   [&] { return full(stat.get()); });
    };
    fill("치명타확률자동시작", data.치명타, fullChance);
    fill("더블어택확률자동시작", data.더블어택확률, fullChance);
    fill("자동시작", data.데미지, atCap);
    fill("치명타자동시작", data.치명타데미지, atCap);
    fill("더블어택자동시작", data.더블어택데미지, atCap);
}

/// Spends up to half of the gems, and one step more.
void buySpeed(Bot& bot) {
    // Fixed before the first tap. From 100 gems at a price of 30, the loop goes to 70, then 40,
    // and stops below 50.
    const BigInt kept = data.보석 / 2;
    while (!huntsAtTopSpeed() && data.보석 > kept) {
        const float before = data.신자동사냥속도;
        bot.press("자동사냥비용.자동사냥비용버튼");
        // Without this, a tap that changes nothing would be repeated until the time is up.
        if (data.신자동사냥속도 == before) return;
    }
}

void buySecondTier(Bot& bot) {
    bot.press("강화버튼.강화2");
    if (data.강화2차 == 1) bot.press("강화2차script.강화2차구매");
    // Still 1 after the purchase tap means that it did not go through, so no run is started.
    if (data.강화2차 == 1) return;
    keepBuying(bot, "강화2차script.연속강화2차", "강화2차script.연속강화중지", data.데미지2차,
               [] { return atCap(data.데미지2차); });
}

void buyThirdTier(Bot& bot) {
    bot.press("강화버튼.강화3");
    keepBuying(bot, "강화3차.연속강화3차10배속", "강화3차.연속강화중지", data.데미지3차, readyForFinalBoss);
}

}  // namespace

bool lowerTiersFull() {
    return atCap(data.데미지) && atCap(data.치명타데미지) && atCap(data.더블어택데미지) && atCap(data.데미지2차) &&
           fullChance(data.치명타) && fullChance(data.더블어택확률);
}

bool readyForFinalBoss() {
    return expectedHit() >= bosses::kFinalBossBar;
}

bool huntsAtTopSpeed() {
    return data.신자동사냥속도 >= 20;
}

void buyUpgrades(Bot& bot) {
    bot.enter("강화버튼");
    buyFirstTier(bot);
    buySecondTier(bot);
    if (!lowerTiersFull()) return;
    bot.press("강화버튼.강화1");
    buySpeed(bot);
    buyThirdTier(bot);
}

}  // namespace bot
