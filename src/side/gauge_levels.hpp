#pragma once

#include <optional>

#include "state/prelude.hpp"

namespace side {

/// The gold for the hunger gauge's next level; a negative level has no price.
std::optional<int> gaugeLevelPrice();
bool gaugeAtLimit();
bool canBuyGaugeLevel();

/// Sells levels of the hunger gauge, each of which adds one to its capacity.
class 배고픔레벨업 final : public Script {
public:
    explicit 배고픔레벨업(ui::Text& levelText) : 배고픔텍스트최대(levelText) {}
    void onFrame() override;
    /// A purchase that reaches the next price tier goes on to buy a level there too.
    void 배고픔게이지증가();

private:
    ui::Text& 배고픔텍스트최대;
};

}  // namespace side
