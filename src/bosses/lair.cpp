/*
 * Prepares the relic and steps it each frame, while the boss sends each hit or meteor to the
 * scene's resolver. A derived boss decides in 피체크 when it has died, and 보스죽음 then swaps it for the
 * chest.
 */
#include "bosses/lair.hpp"

#include "combat/pools.hpp"
#include "state/conventions.hpp"

namespace bosses {

void Lair::onStart() {
    setActive({stage_.master.마스터칭호, stage_.master.마스터공격}, false);
    meteodata_ = find<combat::meteodata>();
    if (meteodata_) meteodata_->fillBar();
}

void Lair::onFrame() {
    if (meteodata_) meteodata_->메테오나오기();
}

void Lair::보스죽음() {
    stage_.보물상자.show();
    setActive({stage_.보스, stage_.하단피}, false);
}

void LairBoss::onStart() {
    resolver_ = find<combat::HitResolver>();
    피텍스트();
}

void LairBoss::onContact(Object& other) {
    if (!resolver_) return;
    if (other.tag == state::tag::hit) {
        combat::showHitEffect(object());
        resolver_->최종보스데미지();
    } else if (other.tag == state::tag::meteor) {
        resolver_->최종보스메테오데미지();
    }
    // Drawn before the check, so a 피체크 that changes the hit points must redraw them itself.
    피텍스트();
    피체크();
}

}  // namespace bosses
