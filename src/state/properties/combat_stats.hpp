#pragma once

#include "state/saved.hpp"

namespace state {

/// The stats that upgrades raise, and the damage worked out from them.
struct CombatStats {
    Saved<BigInt> 데미지{"데미지", 1};
    Saved<BigInt> 치명타데미지{"치명타데미지", 1};
    Saved<int> 더블어택데미지{"더블어택데미지", 1};
    Saved<float> 치명타{"치명타", 1};              ///< chance, percent
    Saved<float> 더블어택확률{"더블어택확률", 1};  ///< chance, percent
    Saved<int> 칼데미지{"칼데미지", 1};            ///< factor of the older hit rule
    Saved<int> 일반데미지level{"일반데미지level", 0};
    Saved<int> 치명타데미지level{"치명타데미지level", 0};
    Saved<int> 더블어택데미지level{"더블어택데미지level", 0};

    // Continuous upgrading.
    Saved<int> 일반데미지자동여부{"일반데미지자동여부", 0};  ///< 0 off, else the row that repeats
    Saved<BigInt> 연속강화횟수{"연속강화횟수", 0};
    Saved<BigInt> 연속강화비용{"연속강화비용", 0};
    Saved<int> 일반데미지goldByUpgrade{"일반데미지goldByUpgrade", 0};
    Saved<int> 일반데미지currentCost{"일반데미지currentCost", 1000};

    // The second and third enhancement.
    Saved<int> 강화2차{"강화2차", 1};  ///< 1 locked, 0 open
    Saved<int> 강화2차level{"강화2차level", 0};
    Saved<int> 데미지2차{"데미지2차", 1};
    Saved<int> 강화2차보석비용{"강화2차보석비용", 0};
    Saved<int> 강화3차{"강화3차", 1};  ///< 1 not bought, 0 bought
    Saved<BigInt> 강화3차level{"강화3차level", 0};
    Saved<BigInt> 데미지3차{"데미지3차", 0};
    Saved<BigInt> 데미지3차최종비용{"데미지3차최종비용", 0};
    Saved<BigInt> 강화3차보석비용{"강화3차보석비용", 0};
    Family<int, 6> 강화3차조건{"강화3차조건", 0};  ///< 1 once that stat has reached its cap

    // Written by the damage recompute.
    Saved<int> 강화2차확률추가데미지{"강화2차확률추가데미지", 1};  ///< the chance multiplier
    Saved<float> 치명타확률배수{"치명타확률배수", 1};
    Saved<float> 더블어택확률배수{"더블어택확률배수", 1};
    Saved<BigInt> 데미지long최종{"데미지long최종", 50};
    Saved<BigInt> 치명타데미지long최종{"치명타데미지long최종", 50};
    Saved<BigInt> 더블어택데미지long최종{"더블어택데미지long최종", 50};
    Saved<BigInt> 데미지long2차{"데미지long2차", 0};

    // Kept for the save file; no rule uses them.
    Saved<BigInt> 데미지long1차{"데미지long1차", 50};
    Saved<BigInt> 데미지2{"데미지2", 1};
    Saved<int> 기본공격력레벨{"기본공격력레벨", 1};
    Saved<int> 치명타데미지레벨{"치명타데미지레벨", 1};
    Saved<int> 치명타확률레벨{"치명타확률레벨", 1};
    Saved<int> 기본공격력맥스레벨{"기본공격력맥스레벨", 1};
    Saved<int> 치명타데미지맥스레벨{"치명타데미지맥스레벨", 1};
    Saved<int> 치명타확률맥스레벨{"치명타확률맥스레벨", 1};
    Saved<int> 더블어택데미지맥스레벨{"더블어택데미지맥스레벨", 1};
    Saved<int> 더블어택확률맥스레벨{"더블어택확률맥스레벨", 1};
    Saved<int> 데미지2차수치{"데미지2차수치", 1};
    Saved<BigInt> 더블어택데미지long1차{"더블어택데미지long1차", 50};
    Saved<BigInt> 더블어택데미지long2차{"더블어택데미지long2차", 0};
    Saved<int> 더블어택데미지2차{"더블어택데미지2차", 1};
    Saved<BigInt> 치명타데미지long1차{"치명타데미지long1차", 0};
    Saved<BigInt> 치명타데미지long2차{"치명타데미지long2차", 50};
    Saved<int> 치명타데미지2차{"치명타데미지2차", 1};
    Saved<int> 데미지1차완성여부{"데미지1차완성여부", 0};
    Saved<int> 일반데미지goldByUpgrade2{"일반데미지goldByUpgrade2", 1000};
    Saved<int> 무한강화조건{"무한강화조건", 0};
};

}  // namespace state
