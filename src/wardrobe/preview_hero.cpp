/*
 * Dresses the preview figure from the viewed items on each frame and turns taps and auto-hunt into
 * swings. Layer and weapon changes report whether they set a sprite, and swingIf() passes a swing
 * request to the worn skin's arm just when they did. Shots come from fire(), reached from the
 * swing clip or from onFrame().
 */
#include "wardrobe/preview_hero.hpp"

#include "combat/skins.hpp"
#include "state/conventions.hpp"

namespace wardrobe {

void 주인공코스튬::onStart() {
    시작무기();
    // The horn and the devil tail are put on as the figure appears, without the swing that their operations ask for.
    w_.layers.horn.showVariant(data코스튬script.외뿔번호);
    w_.layers.devilTail.showVariant(data코스튬script.악마꼬리번호);
}

void 주인공코스튬::onFrame() {
    코스튬변경();
    if (DataController.신자동사냥 == 1) 신자동사냥새로();
    platform::Animator& anim = arm().anim;
    if (anim.state() == "공격액션" && anim.normalisedTime() >= 1) anim.setTrigger("idle");
    if (anim.state() == "공격액션" && anim.normalisedTime() < 0.1F) fire();
}

void 주인공코스튬::tap() {
    코스튬();
    신자동사냥새로();
}

bool 주인공코스튬::시작무기() {
    // With no weapon the old sprite stays, and the false result keeps 신자동사냥새로() from asking for a
    // swing.
    const auto weapon = combat::weaponInHand();
    if (weapon) arm().무기.sprite = w_.sprites(*weapon);
    return weapon.has_value();
}

void 주인공코스튬::코스튬변경() {
    w_.layers.hat.showViewed(combat::kHats);
    w_.layers.gloves.showViewed(combat::kGloves);
    w_.layers.tail.showViewed(combat::kTails);
}

void 주인공코스튬::코스튬() {
    모자();
    장갑();
    기본꼬리();
}

void 주인공코스튬::칼데이터() {
    if (arm().watch(w_.sprites)) fire();
}

void 주인공코스튬::fire() {
    instantiate(w_.총알, state::kStrikePoint);
}

const combat::SwingArm& 주인공코스튬::arm() const {
    return w_.arms.at(combat::wornSkinIndex());
}

void 주인공코스튬::swingIf(bool changed) {
    if (changed) arm().requestSwing(DataController.신자동사냥속도);
}

}  // namespace wardrobe
