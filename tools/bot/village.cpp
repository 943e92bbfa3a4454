/*
 * Runs the errands between hunts: gifts, trades, pets, the relic and rebirth. The trading
 * functions work out how many trades the current state calls for and leave the tapping to
 * exchange. It ignores a count of zero or less, so they need not check for one.
 */
#include <algorithm>

#include "bot/activities.hpp"
#include "growth/exchange.hpp"
#include "growth/rebirth.hpp"
#include "growth/relic_panel.hpp"
#include "wardrobe/pet_catalogue.hpp"

namespace bot {
namespace {

using growth::Trade;
using wardrobe::kPetOffers;

auto& data = DataController;

const Trade& tradeNamed(std::string_view name) {
    return *std::ranges::find(growth::trades(), name, &Trade::name);
}

/// Makes a trade about that often: tap by tap, or in a continuous run that is stopped by the clock.
void exchange(Bot& bot, const Trade& trade, int times) {
    constexpr int kMostTaps = 30;
    if (times <= 0) return;
    bot.goToHub();
    bot.press("설정나오기숨기기.거래소판넬보기");
    if (times > kMostTaps && trade.continuousName) {
        bot.press("메뉴나오기숨기기.연속버튼");
        bot.press(fmt::format("거래소.{}", trade.continuousName));
        // Counts on one trade a frame. The tap that started the run has already waited
        // kSecondsATap, so that much is taken off.
        bot.wait(static_cast<double>(times) / platform::kFramesPerSecond - Bot::kSecondsATap);
        bot.press("거래소.연속구매정지");
    } else {
        bot.press("메뉴나오기숨기기.일회버튼");
        while (times-- > 0) bot.press(fmt::format("거래소.{}", trade.name));
    }
    bot.press("거래소.거래소판넬닫기");
}

}  // namespace

void collectGifts(Bot& bot) {
    bot.goToHub();
    bot.press("mail.멜일함열기");
    bot.press("mail.메일받기");
    bot.press("선물보상1.보상판넬열기");
    bot.press("선물보상1.선물보상");
    while (bot.canPress("선물함.열기")) {
        bot.press("선물함.열기");
        bot.press("선물함.선물받기");
    }
}

void buyGems(Bot& bot) {
    constexpr int kMostTrades = 120 * platform::kFramesPerSecond;
    const BigInt budget = data.gold / 2;
    const Trade& large = tradeNamed("골드보석교환10조");
    const Trade& trade = budget >= large.price ? large : tradeNamed("골드로보석구매1조");
    // Half of the gold at most is spent, and the cap holds the run to 120 seconds at one trade a
    // frame.
    exchange(bot, trade, std::min((budget / trade.price).toInt(), kMostTrades));
}

void stockTickets(Bot& bot, int wanted) {
    const Trade& trade = tradeNamed("골드로티켓구매100");
    const BigInt missing = wanted - data.보스티켓.get();
    // Rounds up to whole trades: with 150 missing and a yield of 100, 249 / 100 gives 2. With
    // nothing missing the result is not positive, and exchange does nothing.
    exchange(bot, trade, ((missing + trade.yield - 1) / trade.yield).toInt());
}

void cashRaceKills(Bot& bot) {
    const Trade& trade = tradeNamed("환생석교환");
    exchange(bot, trade, (data.신보스처치수 / trade.price).toInt());
}

void buyPets(Bot& bot) {
    // The basic pets come first in the table, and owning them all opens the others.
    for (const wardrobe::PetOffer& offer : kPetOffers) {
        if (offer.owned >= 1) continue;
        // Stops at the first pet that is too dear instead of skipping to a later one, which keeps
        // to the order of the table.
        if (data.보석 < offer.price) return;
        bot.enter("펫버튼");
        bot.press(fmt::format("펫.{}", offer.buy));
    }
}

void choosePet(Bot& bot, Pet pet) {
    const auto index = static_cast<int>(pet);
    // Without the pet, or with it already chosen, the trip to the hub and back is saved.
    if (kPetOffers.at(index).owned < 1 || combat::chosenPetIndex() == index) return;
    bot.enter("펫버튼");
    bot.press(fmt::format("펫변경이미지.{}", kPetOffers.at(index).select));
}

void improveRelic(Bot& bot) {
    constexpr float kDelayWanted = 2.5F;
    // Only out of small change.
    const auto worthADraw = [] {
        // Checked again before each draw, so none costs more than a hundredth of the gems held at
        // that moment.
        return data2.메테오딜레이 < kDelayWanted && data.보석 >= 100 * growth::메테오구매::kDrawPrice;
    };
    if (worthADraw()) bot.enter("유물버튼");
    while (worthADraw()) bot.press("메테오구매.메테오구매버튼");
}

void beReborn(Bot& bot) {
    bot.enter("환생버튼");
    bot.press("환생.판넬열기");
    // The controls are numbered from 1: after two rebirths this presses the one ending in 3.
    bot.press(fmt::format("환생.환생하기{}", growth::rebirthsDone() + 1));
}

}  // namespace bot
