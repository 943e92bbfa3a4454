#pragma once

#include "state/saved.hpp"

namespace state {

/// The hidden dungeon and its shop.
struct HiddenDungeon {
    Saved<BigInt> 히든몬스터hp{"히든몬스터hp", 8'000'000'000'000'000'000};
    Saved<BigInt> 히든스테이지{"히든스테이지", 1};  ///< the chosen stage's multiplier, not its number
    Saved<float> 히든확률{"히든확률", 1};           ///< chance of a piece, per mille
    Saved<BigInt> 히든보조조각{"히든보조조각", 0};  ///< pieces
    Family<int, 30> 히든스테이지클리어{"히든스테이지클리어", 0};
    Saved<int> 히든데미지레벨{"히든데미지레벨", 0};
    Saved<int> 히든데미지비용{"히든데미지비용", 10};
    Saved<BigInt> 히든데미지{"히든데미지", 0};
    Saved<BigInt> 히든강화권{"히든강화권", 0};  ///< upgrade tickets

    // Kept for the save file; no rule uses them.
    Saved<int> 히든스테이지클리어_{"히든스테이지클리어", 0};
};

}  // namespace state
