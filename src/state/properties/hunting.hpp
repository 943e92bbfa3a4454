#pragma once

#include "state/saved.hpp"

namespace state {

/// The chosen ground and its monster. A name ending in 저장 holds what each new monster starts with.
struct Hunting {
    Saved<int> 스테이지3몬스터넘버스테이지{"스테이지3몬스터넘버스테이지", 1};  ///< the ground ID
    Saved<BigInt> 초극하드스테이지{"초극하드스테이지", 0};                     ///< ultra stage; 0 on a fixed ground
    Saved<int> 스테이지기억{"스테이지기억", 1};                                ///< the ground to return to
    Saved<BigInt> 일반몬스터hp{"일반몬스터hp", 50};
    Saved<BigInt> 일반몬스터hp저장{"일반몬스터hp저장", 50};
    Saved<BigInt> 일반몬스터골드보상{"일반몬스터골드보상", 0};
    Saved<BigInt> 일반몬스터골드보상저장{"일반몬스터골드보상저장", 0};
    Saved<BigInt> 초극하드일반몬스터hp{"초극하드일반몬스터hp", 0};
    Saved<BigInt> 초극하드일반몬스터hp저장{"초극하드일반몬스터hp저장", 0};
    Saved<BigInt> 초극하드골드보상{"초극하드골드보상", 0};
    Saved<BigInt> 초극하드골드보상저장{"초극하드골드보상저장", 0};
    Saved<int> 몬스터죽음여부{"몬스터죽음여부", 1};            ///< how many monsters live
    Saved<int> 스테이지3몬스터이동{"스테이지3몬스터이동", 1};  ///< at 0 a live monster removes itself
    Saved<float> 적생성딜레이{"적생성딜레이", 1};              ///< seconds since the last kill
    Saved<std::int64_t> 몬스터처치횟수{"몬스터처치횟수", 0};   ///< kills toward the next fever

    // Auto-hunt.
    Saved<int> 신자동사냥{"신자동사냥", 0};  ///< 1 while it runs
    Saved<FloatText> 신자동사냥속도{"신자동사냥속도", 3};
    Saved<int> 자동사냥레벨{"자동사냥레벨", 0};
    Saved<FloatText> 자동사냥속도{"자동사냥속도", 1};  ///< the older interval, seconds
    Saved<int> 자동사냥실행여부{"자동사냥실행여부", 1};
    Saved<int> 자동사냥체크{"자동사냥체크", 0};

    // The older field, the field chest and the one-kill zone.
    Saved<int> 스테이지{"스테이지", 1};
    Saved<int> 스테이지3몬스터1maxhp{"스테이지3몬스터1maxhp", 1'000'000'000};
    Saved<int> 스테이지3몬스터1valuehp{"스테이지3몬스터1valuehp", 10'008};
    Saved<int> 스테이지3몬스터횟수{"스테이지3몬스터횟수", 2};
    Saved<float> 보물상자시간{"보물상자시간", 1};
    Saved<float> 해시간{"해시간", 1};
    Saved<float> 해시간딜레이{"해시간딜레이", 1};
    Saved<float> 해시간마감시간{"해시간마감시간", 5};
    Saved<int> 원킬존진입여부{"원킬존진입여부", 0};
    Saved<int> 원킬존몬스터생성{"원킬존몬스터생성", 0};

    // Kept for the save file; no rule uses them.
    Saved<int> 스테이지3몬스터횟수맥스{"스테이지3몬스터횟수맥스", 2};
    Saved<int> 몬스터생성갯수{"몬스터생성갯수", 1};
    Saved<int> 경험치이벤트여부{"경험치이벤트여부", 0};
};

}  // namespace state
