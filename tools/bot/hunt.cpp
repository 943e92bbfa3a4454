/*
 * Chooses the ground that pays best per hit, travels there and fights until a condition holds,
 * renewing lapsed advert buffs on the way. The choice rests on expectedHit, an average over the
 * lucky and plain outcomes of a blow.
 */
#include <algorithm>

#include "bot/activities.hpp"
#include "hub/advert_manager.hpp"
#include "hub/doors.hpp"
#include "hunting/difficulty_tabs.hpp"
#include "hunting/grounds.hpp"

namespace bot {
namespace {

using hunting::kTiers;

auto& data = DataController;

void renewAdverts(Bot& bot) {
    static const hub::PerBuff<const Saved<float>*> kTimers{{&data.광고공격력5배시간, &data.광고골드획득5배시간,
                                                            &data.광고칼경험치5배시간, &data.광고보스처치2배시간,
                                                            &data.적생성딜레이광고시간}};
    for (const hub::BuffKind kind : hub::kBuffKinds) {
        if (*kTimers[kind] > 0) continue;
        bot.press("사냥터광고.판넬열기");
        bot.press("사냥터광고.사냥터광고최종", hub::kBuffRewards[kind]);
        // Each buff must be running, and its message dismissed, before the next one is asked for.
        bot.waitUntil([&] { return *kTimers[kind] > 0; });
        dismissAdvertMessage(bot);
    }
}

struct Ground {
    int tab = 0, number = 1;
};

Ground bestGround(Prey prey) {
    const int openTabs = data.도끼 >= hunting::kUnlockingAxe ? std::ssize(kTiers) : hunting::kFirstLockedTab;
    const BigInt hit = expectedHit();
    Ground best;
    BigInt bestReward = 0, bestHits = 1;
    for (int tab = 0; tab < openTabs; ++tab) {
        const hunting::Tier& tier = kTiers.at(tab);
        for (int number = 1; number <= tier.grounds; ++number) {
            const int id = tier.groundId(number);
            const BigInt reward = prey == Prey::gold ? hunting::groundGold(id) : tier.reward;
            // The added one covers a partial last hit and keeps the count above 0: 100 points at
            // 30 a hit make 3 + 1 = 4.
            const BigInt hits = hunting::groundHitPoints(id) / hit + 1;
            // Compares reward per hit by cross-multiplying, because whole division would lose the
            // difference: 10 for 4 hits beats 7 for 3, as 30 is not below 28, though both
            // quotients are 2.
            if (reward * bestHits < bestReward * hits) continue;  // of equals, the later pays more gold
            best = {tab, number};
            bestReward = reward;
            bestHits = hits;
        }
    }
    return best;
}

}  // namespace

BigInt expectedHit() {
    constexpr int kPotionAndAdvert = 5 * 5;
    const auto mix = [](float chance, const BigInt& lucky, const BigInt& otherwise) {
        const int percent = std::min(number::truncated(chance), 100);
        // A chance of 30 between 200 and 100 gives (6000 + 7000) / 100 = 130. The cap at 100 keeps
        // the second weight from going negative.
        return (lucky * percent + otherwise * (100 - percent)) / 100;
    };
    const BigInt critical = mix(data.더블어택확률, data.더블어택데미지long최종, data.치명타데미지long최종);
    return mix(data.치명타, critical, data.데미지long최종) * kPotionAndAdvert * data코스튬script.산타데미지;
}

void dismissAdvertMessage(Bot& bot) {
    constexpr const char* kMessage = "광고에러숨기기.숨기기";
    bot.waitUntil([&] { return bot.canPress(kMessage); });
    bot.press(kMessage);
}

void fightUntil(Bot& bot, const Condition& done) {
    bot.waitUntil([&] {
        if (done()) return true;
        renewAdverts(bot);
        return false;
    });
}

void hunt(Bot& bot, Prey prey, double seconds) {
    choosePet(bot, prey == Prey::gold ? Pet::gold : Pet::experience);
    bot.enter("사냥버튼");
    const auto [tab, number] = bestGround(prey);
    bot.press(fmt::format("사냥선택.{}버튼", hunting::kDifficulties.at(tab).name));
    bot.press("사냥터설명." + kTiers.at(tab).selectorName(number));
    bot.press("사냥터설명.a사냥터이동");
    // The end is worked out here, after the journey, so the taps that led to the ground do not
    // shorten the hunt.
    fightUntil(bot, [&, end = bot.seconds() + seconds] { return bot.seconds() >= end; });
}

void visitExperienceDungeon(Bot& bot) {
    if (!hub::experienceDungeonReady()) return;
    bot.enter("경험치던전버튼");
    bot.waitUntil([&] { return bot.atHub(); });
}

}  // namespace bot
