#pragma once

#include "state/saved.hpp"

namespace state {

/// Goals, one-time rewards and sound.
struct Rewards {
    // The goals: adverts watched, and each goal's next target.
    Saved<BigInt> 광고보기{"광고보기", 0};
    Saved<BigInt> 광고보기보상{"광고보기보상", 10};
    Saved<BigInt> 몬스터처치보상{"몬스터처치보상", 100};
    Saved<BigInt> 일반공격력보상{"일반공격력보상", 50};
    Saved<BigInt> 치명타공격력보상{"치명타공격력보상", 50};
    Saved<BigInt> 더블어택공격력보상{"더블어택공격력보상", 50};

    // 1 while it can still be claimed.
    Saved<int> 메일골드{"메일골드", 1};
    Saved<int> 메일보석{"메일보석", 1};
    Saved<int> 메일보스티켓{"메일보스티켓", 1};
    Saved<int> 메일칼레벨업{"메일칼레벨업", 1};
    Saved<int> 메일공격력물약{"메일공격력물약", 1};
    Saved<int> 메일칼경험치물약{"메일칼경험치물약", 1};
    Saved<int> 메일골드획득물약{"메일골드획득물약", 1};
    Saved<int> 선물보상1{"선물보상1", 1};
    Saved<int> 환생보석선물{"환생보석선물", 1};
    Saved<int> 보상여부{"보상여부", 1};
    Saved<int> 경험치물약보상여부{"경험치물약보상여부", 1};
    Saved<int> 일반보상여부{"일반보상여부", 1};
    Saved<int> 일반보상여부2{"일반보상여부2", 1};
    Saved<int> 일반보상여부3{"일반보상여부3", 1};
    Saved<int> 일반보상여부4{"일반보상여부4", 1};

    Saved<int> 사운드여부{"사운드여부", 1};  ///< 1 on, 0 off
    // 1 while a hit waits for its sound.
    Saved<int> 기본어택사운드{"기본어택사운드", 0};
    Saved<int> 치명타사운드{"치명타사운드", 0};
    Saved<int> 더블어택사운드{"더블어택사운드", 0};
};

}  // namespace state
