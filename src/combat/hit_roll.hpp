#pragma once

#include "state/prelude.hpp"

namespace combat {

enum class HitKind { normal, critical, doubleAttack };

struct Hit {
    HitKind kind;
    bool axe;  ///< a double attack with an axe
    BigInt amount;
    BigInt uncapped{};  ///< all that an axe would have dealt, if that was above its cap
};

/// Two draws; only a critical hit can be a double attack.
HitKind rollHitKind(platform::Random& random);
/// One hero hit, with every multiplier.
Hit rollHit(platform::Random& random);

/// Asks the scene's sound player for the kind's sound, if sound is on.
void queueHitSound(HitKind kind);
Saved<int>& soundRequest(HitKind kind);

}  // namespace combat
