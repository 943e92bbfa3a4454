#pragma once

#include "state/prelude.hpp"

namespace side {

/// In gold; swimsuit k stands at k - 1.
inline constexpr std::array kSwimsuitPrices{100'000, 200'000, 400'000, 800'000, 1'000'000};
inline constexpr int kSwimsuits = kSwimsuitPrices.size();

bool ownsSwimsuit(int number);

/// The fitting room: sells the five swimsuits and names the one picked for the contest.
class swimfile final : public Script {
public:
    struct Wiring {
        Object& 돈부족판넬;
        ui::Text& 돈부족텍스트;
        std::vector<ui::Text*> 수영복텍스트;  ///< swimsuit k at k - 1
        Object& 콘테스트참가버튼;
        ui::Text& 콘테스트참가텍스트;
    };
    explicit swimfile(Wiring wiring) : w_(std::move(wiring)) {}
    void onFrame() override;
    /// Buys it unless it is owned, and picks it. Its buttons run from 수영복1클릭 to 수영복5클릭.
    void 수영복클릭(int number);

private:
    Wiring w_;
};

}  // namespace side
