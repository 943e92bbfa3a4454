#pragma once

#include "state/saved.hpp"

namespace state {

/// What the player owns.
struct Currencies {
    Saved<BigInt> gold{"Gold", 1};
    Saved<BigInt> gold2{"gold2", 0};  ///< one stands for 10^18 gold
    Saved<int> goldPerClick{"GoldPerClick", 1};
    Saved<BigInt> 보석{"보석", 1};          ///< gems
    Saved<BigInt> 환생보석{"환생보석", 0};  ///< rebirth gems
    Saved<BigInt> 보스티켓{"보스티켓", 1};
    Saved<BigInt> 의상조각{"의상조각", 0};  ///< costume pieces
    Family<BigInt, 20> 보스오브젝트{"보스오브젝트", 0};

    // Potions.
    Saved<BigInt> 보스처치물약{"보스처치물약", 0};
    Saved<BigInt> 적생성딜레이감소물약{"적생성딜레이감소물약", 0};
    Saved<BigInt> 공격력증가물약{"공격력증가물약", 0};
    Saved<BigInt> 골드획득증가물약{"골드획득증가물약", 0};
    Saved<BigInt> 칼경험치획득증가물약{"칼경험치획득증가물약", 0};

    // Kept for the save file; no rule uses them.
    Saved<BigInt> 보스오브젝트_{"보스오브젝트", 0};
};

}  // namespace state
