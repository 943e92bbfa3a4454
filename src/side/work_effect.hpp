#pragma once

#include "platform/body.hpp"
#include "state/prelude.hpp"

namespace side {

/// Throws coins from the working hero; they are worth nothing.
class 일하기 final : public Script {
public:
    /// The coin must have a body.
    explicit 일하기(Template coin) : 돈이미지(std::move(coin)) {}
    void 일하기클릭() { coinFor(1.5F).velocity = {0, 6, 0}; }
    void Fire() { coinFor(0.5F).addForce({30 * movespeed, 0, 0}); }

private:
    platform::Body& coinFor(float seconds) {
        Object& coin = instantiate(돈이미지, object().position);
        coin.destroyAfter(seconds);
        return platform::Body::of(coin);
    }

    static constexpr float movespeed = 5;
    Template 돈이미지;
};

}  // namespace side
