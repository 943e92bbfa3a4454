#pragma once

#include "state/prelude.hpp"

namespace combat {

/// The first pet's support unit: fires a bullet every 0.3 to 0.6 s for as long as it is shown.
class 지원군 final : public Script {
public:
    explicit 지원군(Template bullet) : 총알(std::move(bullet)) {}
    void onStart() override { 랜덤시간 = random().uniform(0, 0.9F); }
    void onFrame() override;

private:
    Template 총알;
    float 총알딜레이시간 = 0;
    float 랜덤시간 = 0;
};

}  // namespace combat
