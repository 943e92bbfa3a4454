#pragma once

#include "state/saved.hpp"

namespace state {

/// The pets owned, the one chosen, and its effects.
struct Pets {
    Saved<BigInt> 펫현재{"펫현재", 0};  ///< 1 to 11 or 999; 0 none
    Family<BigInt, 7> 펫{"펫", 0};
    Family<BigInt, 4> 업그레이드펫{"업그레이드펫", 0};
    Saved<BigInt> 뮤렌펫{"뮤렌펫", 0};

    Saved<int> 펫보스티켓{"펫보스티켓", 0};
    Saved<int> 펫피버타임{"펫피버타임", 0};  ///< kills taken off the fever gauge
    Saved<int> 펫보석{"펫보석", 0};
    Saved<int> 펫골드{"펫골드", 0};
    Saved<int> 펫칼경험치{"펫칼경험치", 0};
    Saved<int> 펫데미지{"펫데미지", 0};
    Saved<int> 업그레이드펫데미지2배{"업그레이드펫데미지2배", 1};
    Saved<int> 업그레이드펫골드2배{"업그레이드펫골드2배", 1};
    Saved<int> 업그레이드펫보석2배{"업그레이드펫보석2배", 1};
    Saved<int> 업그레이드펫칼경험치2배{"업그레이드펫칼경험치2배", 1};
    Saved<int> 뮤렌피버타임{"뮤렌피버타임", 0};
    Saved<int> 펫공격력증가{"펫공격력증가", 1};  ///< factor of the older hit rule
};

}  // namespace state
