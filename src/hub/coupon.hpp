#pragma once

#include "state/prelude.hpp"

namespace hub {

/// The developer's coupon box: words that grant or wipe, any number of times and without a message.
class 쿠폰 final : public Script {
public:
    explicit 쿠폰(ui::InputField& field) : 입력창(field) {}

    void 확인();
    /// Only the words that cut a sword's kill countdown.
    void 칼경험치();
    void changescene(std::string_view scenename) { loadScene(scenename); }

private:
    ui::InputField& 입력창;
};

}  // namespace hub
