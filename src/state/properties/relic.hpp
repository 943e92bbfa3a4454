#pragma once

#include "state/saved.hpp"

namespace state {

/// The meteor relic and the master title.
struct Relic {
    Saved<int> 메테오보유여부{"메테오보유여부", 0};    ///< relic level, 0 to 3
    Saved<float> 메테오딜레이{"메테오딜레이", 0};      ///< seconds off the cast interval
    Saved<float> 메테오피버타임{"메테오피버타임", 0};  ///< more seconds off during fever
    Saved<float> 메테오maxmp{"메테오maxmp", 100};
    Saved<float> 메테오valuemp{"메테오valuemp", 100};
    Saved<float> 메테오mp회복률{"메테오mp회복률", 0};  ///< extra MP a frame
    Saved<int> 메테오mp소모{"메테오mp소모", 0};        ///< MP off the cost of a cast
    Saved<int> 메테오꽝{"메테오꽝", 0};                ///< blank draws
    Saved<std::int64_t> 메테오골드획득{"메테오골드획득", 1};
    Saved<int> 메테오공유{"메테오공유", 0};
    Saved<int> 마스터칭호{"마스터칭호", 0};

    // Kept for the save file; no rule uses them.
    Saved<int> 메테오발동{"메테오발동", 0};
};

}  // namespace state
