#pragma once

#include "state/saved.hpp"

namespace state {

/// The weapon in hand and the experience that advances it.
struct Weapons {
    Saved<BigInt> 칼{"칼", 1};                          ///< sword 1 to 30; 0 in the axe phase
    Saved<BigInt> 도끼{"도끼", 0};                      ///< axe 1 to 40; 0 in the sword phase
    Saved<BigInt> 신칼경험치넘버{"신칼경험치넘버", 1};  ///< the level shown as "LV"
    Saved<BigInt> 신칼경험치{"신칼경험치", 1};          ///< total experience that the next level needs
    Saved<BigInt> 몬스터경험치{"몬스터경험치", 0};      ///< total experience gathered
    Saved<BigInt> 신칼데미지{"신칼데미지", 0};          ///< bonus damage of all levels so far
    Saved<BigInt> 신칼초기화{"신칼초기화", 0};
    Saved<BigInt> 환생횟수{"환생횟수", 0};  ///< rebirths

    // The older sword list.
    Saved<float> 칼레벨업{"칼레벨업", 1};  ///< clock of its popup, seconds
    Saved<int> 칼레벨맥스{"칼레벨맥스", 0};
    /// Kills left for each sword; they double from one to the next.
    Family<std::int64_t, 30> 칼경험치{
        [](int sword) { return Saved<std::int64_t>("칼경험치" + std::to_string(sword), std::int64_t{50} << sword); }};

    // Kept for the save file; no rule uses them.
    Saved<BigInt> 도끼데미지{"도끼데미지", 1};
};

}  // namespace state
