#pragma once

#include "state/prelude.hpp"

namespace growth {

/// The equipment panel: weapon level, bonus damage and the forty axe slots.
class 장비스크립트 final : public Script {
public:
    struct AxeSlot {
        ui::Image& 이미지;
        Object &자물쇠, &텍스트판넬;
    };
    struct Wiring {
        ui::Text &장비창레벨텍스트, &장비창데미지텍스트, &장비창도끼레벨텍스트, &장비창오픈텍스트;
        Object& 장비창오픈텍스트ob;
        std::vector<AxeSlot> slots;  ///< slot k at k - 1
    };
    explicit 장비스크립트(Wiring wiring) : w_(std::move(wiring)) {}
    void onFrame() override;

private:
    void 장비여부();

    Wiring w_;
};

}  // namespace growth
