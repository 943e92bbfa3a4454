/*
 * Turns buffs on and off in the saved multipliers and paints how long a buff still runs. Adverts
 * and potions go through the same switch, each with its own set of saved fields, so ending one
 * source leaves the other's share untouched. BuffDisplay reports whether its timer is in force,
 * and that answer is what a caller hands on as `active`, as the advert panel does each frame.
 */
#include "hub/buffs.hpp"

#include <utility>

namespace hub {
namespace {

auto& data = DataController;

/// The saved multipliers that one source of buffs writes.
struct Shares {
    Saved<int>&attack, &gold, &experience, &bossKills;
    Saved<float>& spawnDelay;

    void apply(BuffKind kind, bool active, float spawnSeconds) const {
        // Attack, gold and experience rest at 1 when off, whereas boss kills and spawn delay rest
        // at 0.
        const int factor = active ? 5 : 1;
        switch (kind) {
            case BuffKind::attack:
                return attack.set(factor);
            case BuffKind::gold:
                return gold.set(factor);
            case BuffKind::experience:
                return experience.set(factor);
            case BuffKind::bossKills:
                return bossKills.set(active ? 2 : 0);
            case BuffKind::spawnDelay:
                return spawnDelay.set(active ? spawnSeconds : 0);
        }
    }
};

// The fields bind by position. The first four are all int, so a swapped pair would still compile
// and feed the wrong multiplier.
const Shares kAdvertShares{data.공격력5배, data.골드획득5배, data.칼경험치5배, data.보스처치2배적용아이템,
                           data.적생성딜레이광고아이템};
const Shares kPotionShares{data.공격력5배아이템, data.골드획득5배아이템, data.칼경험치5배아이템, data.보스처치2배적용,
                           data.적생성딜레이감소적용};

}  // namespace

void applyAdvertShare(BuffKind kind, bool active) {
    // The 0.1 reaches only the spawnDelay kind; the other kinds ignore it.
    kAdvertShares.apply(kind, active, 0.1F);
}

void applyAutoHuntAdvert(bool active) {
    data.자동사냥광고 = active ? 0.1F : 0;
}

void applyPotionShare(BuffKind kind, bool active, float spawnSeconds) {
    kPotionShares.apply(kind, active, spawnSeconds);
}

void BuffDisplay::showWithoutEnd(std::string words) {
    setActive(w_.shown, true);
    if (w_.remaining) w_.remaining->text = std::move(words);
    // Forgetting the last written second makes the next timed show() replace these words, even if
    // its second is the same as before.
    writtenSeconds_.reset();
}

bool BuffDisplay::show(bool running, float secondsLeft) {
    setActive(w_.shown, running);
    if (!running) return false;
    const int whole = number::truncated(secondsLeft);
    // The exchange stores the new second while comparing it with the old one, so the texts are
    // formatted once a second and not every frame. An empty value differs from any number, so the
    // first call writes.
    if (std::exchange(writtenSeconds_, whole) != whole) {
        if (w_.remaining) w_.remaining->text = fmt::format("남은시간: {}초", whole);
        // 599 gives 9:59 and 5999 gives 99:59; from 6000 on the minutes would need a third digit.
        if (w_.clock) w_.clock->text = whole < 6000 ? fmt::format("{}:{:02}", whole / 60, whole % 60) : "99분+";
    }
    return true;
}

}  // namespace hub
