#pragma once

#include "state/saved.hpp"

namespace state {

/// The boss race, boss survival and the final boss.
struct Bosses {
    // The race.
    Saved<int> 보스레이스자동{"보스레이스자동", 0};  ///< start floor of continuous racing; 0 stopped
    Saved<int> 보스진입여부{"보스진입여부", 0};      ///< 1 while a paid run is on
    Saved<int> 보스레이스횟수{"보스레이스횟수", 1};  ///< the floor
    Saved<int> 보스한마리{"보스한마리", 0};          ///< kills in this run
    Saved<BigInt> 보스만피기본설정{"보스만피기본설정", 0};
    Saved<BigInt> 보스골드보상기본설정{"보스골드보상기본설정", 0};
    Saved<BigInt> 보스몬스터hp{"보스몬스터hp", 500};
    Saved<BigInt> 보스몬스터골드보상{"보스몬스터골드보상", 0};
    Saved<BigInt> 보스피2{"보스피2", 0};                                               ///< spare bars
    Saved<int> 보스스테이지3몬스터넘버스테이지{"보스스테이지3몬스터넘버스테이지", 1};  ///< which monster comes next
    Saved<int> 보스체크{"보스체크", 0};                                                ///< 1 while a spawn is due
    Saved<int> 보스몬스터죽음여부{"보스몬스터죽음여부", 1};                            ///< how many monsters live
    Saved<float> 보스타임아웃{"보스타임아웃", 15};                                     ///< seconds left on this floor
    Saved<BigInt> 신보스처치수{"신보스처치수", 0};                                     ///< kills from floor 100 up
    Saved<BigInt> 보스몬스터처치횟수{"보스몬스터처치횟수", 0};

    // Survival.
    Saved<int> 보스서바이벌스테이지{"보스서바이벌스테이지", 1};
    Saved<BigInt> 보스레이스maxhp{"보스레이스maxhp", 50'000'000};
    Saved<BigInt> 보스레이스valuehp{"보스레이스valuehp", 50'000'000};
    Saved<BigInt> 보스레이스result{"보스레이스result", 1};  ///< 0 while a result waits to be shown
    Saved<BigInt> 보스레이스savestage{"보스레이스savestage", 1};

    // The final boss.
    Saved<BigInt> 최종보스피1{"최종보스피1", 9'000'000'000'000'000'000};  ///< the current bar
    Saved<BigInt> 최종보스피2{"최종보스피2", 100'000};                    ///< full bars behind it
    Saved<int> 최종보스광고확률{"최종보스광고확률", 300};                 ///< chance of the master title, per mille

    // Kept for the save file; no rule uses them.
    Saved<float> 보스타임아웃2{"보스타임아웃2", 20};
    Saved<BigInt> bossallhp1{"bossallhp1", 66'666};
    Saved<BigInt> bossallhp2{"bossallhp2", 777'777};
    Saved<int> 보스레이스타임아웃max{"보스레이스타임아웃max", 30};
    Saved<float> 보스레이스타임아웃value{"보스레이스타임아웃value", 5};
    Saved<int> 보스스테이지3몬스터이동{"보스스테이지3몬스터이동", 1};
    Saved<int> 보스몬스터생성{"보스몬스터생성", 1};
    Saved<int> 보스방어력{"보스방어력", 1};
};

}  // namespace state
