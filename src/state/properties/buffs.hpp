#pragma once

#include "state/saved.hpp"

namespace state {

/// Multipliers and their timers, in seconds. Mind the names: for boss kills and the spawn delay it is the advert's
/// share that ends in 아이템, for the others the potion's.
struct Buffs {
    // Written by the adverts.
    Saved<int> 공격력5배{"공격력5배", 1};
    Saved<int> 골드획득5배{"골드획득5배", 1};
    Saved<int> 칼경험치5배{"칼경험치5배", 1};
    Saved<int> 보스처치2배적용아이템{"보스처치2배적용아이템", 1};
    Saved<float> 적생성딜레이광고아이템{"적생성딜레이광고아이템", 1};
    Saved<float> 자동사냥광고{"자동사냥광고", 1};
    Saved<float> 광고공격력5배시간{"광고공격력5배시간", 0.1F};
    Saved<float> 광고골드획득5배시간{"광고광고골드획득5배시간", 0.1F};
    Saved<float> 광고칼경험치5배시간{"광고칼경험치5배시간", 0.1F};
    Saved<float> 광고보스처치2배시간{"광고보스처치2배시간", 0.1F};
    Saved<float> 적생성딜레이광고시간{"적생성딜레이광고시간", 0.1F};

    // Written by the potions.
    Saved<int> 공격력5배아이템{"공격력5배아이템", 1};
    Saved<int> 골드획득5배아이템{"골드획득5배아이템", 1};
    Saved<int> 칼경험치5배아이템{"칼경험치5배아이템", 1};
    Saved<int> 보스처치2배적용{"보스처치2배적용", 1};
    Saved<float> 적생성딜레이감소적용{"적생성딜레이감소적용", 1};
    Saved<int> 무제한버프{"무제한버프", 1};  ///< 1: every potion is always in force
    Saved<float> 공격력5배시간{"공격력5배시간", 0.1F};
    Saved<float> 골드획득5배시간{"골드획득5배시간", 0.1F};
    Saved<float> 칼경험치5배시간{"칼경험치5배시간", 0.1F};
    Saved<float> 보스처치2배시간{"보스처치2배시간", 0.1F};
    Saved<float> 적생성딜레이감소시간{"적생성딜레이감소시간", 0.1F};

    // Fever.
    Saved<int> 피버공격력증가{"피버공격력증가", 1};
    Saved<int> 피버골드획득{"피버골드획득", 1};
    Saved<int> 피버적용유무{"피버적용유무", 0};
    Saved<float> 피버적생성딜레이{"피버적생성딜레이", 0.1F};
    Saved<int> 피버타임체크{"피버타임체크", 0};
    Saved<float> 뮤렌시간{"뮤렌시간", 0};

    Saved<float> 경험치던전시간{"경험치던전시간", 1};  ///< the experience dungeon opens below 0

    // Kept for the save file; no rule uses them.
    Saved<float> 광고적생성딜레이감소시간{"광고적생성딜레이감소시간", 0.1F};
    Saved<int> 치명타5배{"치명타5배", 1};
    Saved<int> 더블어택5배{"더블어택5배", 1};
    Saved<float> 적생성딜레이아이템{"적생성딜레이아이템", 0.1F};
    Saved<float> 적생성딜레이광고{"적생성딜레이광고", 0.1F};
    Saved<BigInt> 공격력5배아이템long{"공격력5배아이템long", 5};
};

}  // namespace state
