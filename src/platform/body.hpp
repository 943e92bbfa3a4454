#pragma once

#include "platform/script.hpp"

namespace platform {

/// Moves its object by a velocity, in world units a second. It has a mass of 1.
class Body final : public Script {
public:
    explicit Body(float gravity = 0) : gravity_(gravity) {}
    void onAnimate() override;

    Vec3 velocity;
    /// A push that lasts one frame.
    void addForce(Vec3 force) { force_ += force; }

    /// The body of an object that is known to have one.
    static Body& of(const Object& object);

private:
    float gravity_;
    Vec3 force_;
};

}  // namespace platform
