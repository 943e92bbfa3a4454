/*
 * Turns pushes and gravity into velocity, and velocity into movement.
 */
#include "platform/body.hpp"

#include <stdexcept>
#include <utility>

namespace platform {

void Body::onAnimate() {
    // The exchange empties the force, so each push counts once. The position below already uses
    // the new velocity.
    velocity += (std::exchange(force_, {}) + Vec3{0, -gravity_, 0}) * deltaTime();
    object().position += velocity * deltaTime();
}

Body& Body::of(const Object& object) {
    for (const auto& script : object.scripts()) {
        if (auto* body = dynamic_cast<Body*>(script.get())) return *body;
    }
    throw std::logic_error("the object has no body");
}

}  // namespace platform
