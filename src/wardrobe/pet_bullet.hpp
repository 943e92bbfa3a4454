#pragma once

#include "combat/hit_objects.hpp"

namespace wardrobe {

/// The support unit's bullet: it leaves a hit object when it meets a monster.
class 펫총알충돌 final : public combat::충돌 {
public:
    explicit 펫총알충돌(Template hitObject) : 충돌(std::move(hitObject), 0.1F) {}
};

}  // namespace wardrobe
