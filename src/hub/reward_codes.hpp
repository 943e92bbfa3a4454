#pragma once

#include "state/prelude.hpp"

namespace hub {

/// The reward-code panel. A code counts only when it is typed exactly.
class 보상입력 final : public Script {
public:
    struct Wiring {
        ui::InputField& 보상입력텍스트;
        ui::Text& 결과텍스트;
    };
    explicit 보상입력(Wiring wiring) : w_(wiring) {}

    void 보상클릭();

private:
    /// Whether this code is typed and unused. A used one is told so.
    bool accepts(std::string_view code, int flag) const;

    Wiring w_;
};

}  // namespace hub
