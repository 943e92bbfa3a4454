/*
 * Makes hit objects at the strike point and removes them when they meet a monster, in one case
 * leaving a short-lived object behind.
 */
#include "combat/hit_objects.hpp"

#include "combat/pools.hpp"
#include "state/conventions.hpp"

namespace combat {

void Justattack::Bulletopen() {
    instantiate(총알, state::kStrikePoint);
}

void Justattack::Bulletopen2() {
    // With no pool to be found, the clip makes no hit object.
    if (auto* pooling = find<Pooling>()) pooling->Bulletlist.show(scene(), state::kStrikePoint);
}

void 총알충돌기본::onContact(Object& other) {
    if (other.tag == state::tag::monster) object().destroy();
}

void 충돌::onContact(Object& other) {
    if (other.tag != state::tag::monster) return;
    instantiate(나오기, state::kStrikePoint).destroyAfter(seconds_);
    object().destroy();
}

}  // namespace combat
