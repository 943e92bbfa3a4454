#pragma once

#include "scenes/kit/dialogs.hpp"

namespace scenes::village {

/// The advert offers with their manager. The running buffs show in `information`, which a reward brings back.
kit::Dialog addAdverts(Scene& scene, Object& information);

}  // namespace scenes::village
