#pragma once

#include "state/prelude.hpp"

namespace combat {

/// Shakes the camera for as long as it is asked to.
class Camerashake final : public Script {
public:
    float shakeamout = 0.1F;

    void Vibratefortime(float time) { shaketime = time; }
    void onFrame() override {
        const bool shaking = shaketime > 0;
        object().position = shaking ? initialposition + scatter().insideUnitSphere() * shakeamout : initialposition;
        shaketime = shaking ? shaketime - deltaTime() : 0;
    }

private:
    static constexpr Vec3 initialposition{0, 0, -10};
    float shaketime = 0;
};

}  // namespace combat
