#pragma once

#include "state/saved.hpp"

namespace state {

/// The raising mini-game.
struct Raising {
    Saved<BigInt> 퀘스트{"퀘스트", 0};
    Saved<BigInt> 날짜시간{"날짜시간", 1};  ///< the hour
    Saved<BigInt> 날짜{"날짜", 1};          ///< the day
    Saved<BigInt> 타이머{"타이머", 0};      ///< capacity of the hunger gauge
    Saved<BigInt> 타이머레벨{"타이머레벨", 0};
    Saved<BigInt> 밥주기{"밥주기", 1};  ///< 10 once fed
    Saved<BigInt> 안약{"안약", 1};      ///< 11 when due
    Saved<BigInt> 운동{"운동", 1};      ///< 11 when due
    Saved<BigInt> 운동횟수{"운동횟수", 1};
    Family<BigInt, 5> 수영복{"수영복", 0};  ///< 10 when owned
    Saved<BigInt> 수영복보유수량{"수영복보유수량", 1};

    // Kept for the save file; no rule uses them.
    Saved<BigInt> 밥first{"밥first", 0};
};

}  // namespace state
