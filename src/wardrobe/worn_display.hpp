#pragma once

#include "combat/costume_layers.hpp"
#include "state/conventions.hpp"

namespace wardrobe {

/// Puts the worn accessories on the hub's figure.
class 메인코스튬변경스크립트 final : public Script {
public:
    explicit 메인코스튬변경스크립트(combat::CostumeLayers layers) : layers_(std::move(layers)) {}
    void onStart() override { 코스튬변경(); }

    void 코스튬변경() {
        모자();
        장갑();
        기본꼬리();
    }
    void 모자() { layers_.hat.showWorn(combat::kHats); }
    void 장갑() { layers_.gloves.showWorn(combat::kGloves); }
    void 기본꼬리() { layers_.tail.showWorn(combat::kTails); }

private:
    combat::CostumeLayers layers_;
};

/// Shows the Santa outfit on a figure if it is worn.
class 산타관련 final : public Script {
public:
    explicit 산타관련(Object& outfit) : 산타의상(outfit) {}
    void onStart() override { state::followFlag(산타의상, data코스튬script.산타장착여부); }

private:
    Object& 산타의상;
};

}  // namespace wardrobe
