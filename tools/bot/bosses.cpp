/*
 * Plays the boss fights by taps: the race for rebirth gems, the final boss and the hidden stage.
 * The final boss rests on the other activities, since races earn its gem fee and hunting pays for
 * its tickets. fightUntil does the fighting and gets the condition that ends it.
 */
#include "bosses/final_boss.hpp"
#include "bosses/final_chest.hpp"
#include "bot/activities.hpp"
#include "hub/advert_manager.hpp"

namespace bot {
namespace {

auto& data = DataController;

/// Runs from the first floor until a boss takes longer than starting over is worth.
void raceOnce(Bot& bot, const Condition& done) {
    constexpr int kTicketsKept = 100;
    constexpr float kPatience = 1.5F;  // seconds
    stockTickets(bot, kTicketsKept);
    bot.enter("보스버튼");
    bot.press("BOSS몬스터출현.보스입장일회");
    // Read at the start as the full time for a boss. With 30 seconds, the race would be given up
    // below 28.5.
    const float fullTime = data.보스타임아웃;
    fightUntil(bot, [&] { return done() || data.보스진입여부 == 0 || data.보스타임아웃 < fullTime - kPatience; });
}

}  // namespace

void raceForRebirthGems(Bot& bot, int wanted) {
    const auto enough = [wanted] { return data.환생보석 >= wanted; };
    while (!enough()) {
        choosePet(bot, Pet::damage);
        raceOnce(bot, enough);
        cashRaceKills(bot);
    }
}

void beatFinalBoss(Bot& bot) {
    using bosses::최종보스;
    constexpr const char* kChest = "최종보스보물상자.open";
    raceForRebirthGems(bot, 최종보스::kRebirthGemFee);
    // One minute of hunting may not pay for all tickets, hence the loop.
    while (data.보스티켓 < 최종보스::kTicketFee) {
        hunt(bot, Prey::gold, 60);
        stockTickets(bot, 최종보스::kTicketFee);
    }
    choosePet(bot, Pet::damage);
    bot.enter("신사냥터버튼");
    bot.press("신메뉴입장.신보스사냥터입장");
    bot.press("최종보스.입장하기");
    bot.press("사냥터광고.사냥터광고최종", hub::kMasterTitleReward);
    // The raised chance shows that the advert's reward has arrived.
    bot.waitUntil([] { return data.최종보스광고확률 > bosses::칭호획득확률광고::kBaseChance; });
    dismissAdvertMessage(bot);
    fightUntil(bot, [&] { return bot.canPress(kChest); });
    bot.report("final boss beaten");
    bot.press(kChest);
    bot.waitUntil([&] { return bot.canPress("보상판넬.close"); });
    bot.press("보상판넬.close");
}

void clearHiddenStage(Bot& bot) {
    bot.enter("마스터던전");
    bot.press("신메뉴입장.히든사냥터입장");
    bot.press("히든몬스터변경.스테이지펼치기");  // the drawer starts open
    fightUntil(bot, [] { return data히든던전.히든스테이지클리어[1] == 1; });
}

}  // namespace bot
