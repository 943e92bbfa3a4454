/*
 * Plays the sounds that hits have requested through the saved flags, and lowers each flag once it
 * is served so that one request plays once.
 */
#include "combat/hit_sounds.hpp"

namespace combat {
namespace {

constexpr HitKind kLoudestFirst[]{HitKind::doubleAttack, HitKind::critical, HitKind::normal};

}  // namespace

bool HitSounds::serve(HitKind kind) const {
    Saved<int>& request = soundRequest(kind);
    if (request != 1) return false;
    (kind == HitKind::normal ? 기본어택사운드 : kind == HitKind::critical ? 치명타사운드 : 더블어택사운드).play();
    request = 0;
    return true;
}

void 사냥터사운드::onFrame() {
    for (const HitKind kind : kLoudestFirst) w_.hits.serve(kind);
}

void sounds::onFrame() {
    // The chain stops at the first request served; the reset then drops the other requests of that
    // frame.
    if (hits_.serve(HitKind::critical) || hits_.serve(HitKind::doubleAttack) || hits_.serve(HitKind::normal))
        사운드초기화();
}

void sounds::사운드초기화() {
    for (const HitKind kind : kLoudestFirst) soundRequest(kind) = 0;
}

}  // namespace combat
