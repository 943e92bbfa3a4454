/*
 * Keeps the hero's weapon, costume and swings up to date on the arm of the worn skin. Start-up
 * fixes the tap speed, shows the weapon and then dresses the layers, each of which may request a
 * swing of its own. Auto-attack and the weapon display keep going by booking their own next call.
 */
#include "combat/hero.hpp"

#include "combat/skins.hpp"
#include "state/conventions.hpp"

namespace combat {

float huntSpeed() {
    return DataController.신자동사냥속도 + static_cast<float>(data코스튬script.산타공격속도);
}

void 주인공::onStart() {
    // Set before anything below asks for a swing. Later changes of the saved speed reach only
    // 신자동사냥새로, which reads it anew.
    attackspeedfin = huntSpeed() - 3;
    시작무기();
    최종공격();
    state::followFlag(w_.산타의상, data코스튬script.산타장착여부);
    코스튬();
    악마꼬리();
    외뿔();
}

void 주인공::시작무기() {
    if (const auto weapon = weaponInHand(); weapon && weapon->watched()) arm().무기.sprite = w_.sprites(*weapon);
    invoke(&주인공::시작무기, 1);
}

void 주인공::최종공격() {
    if (const auto weapon = weaponInHand()) swingWith(*weapon, attackspeedfin);
}

void 주인공::신자동공격() {
    DataController.신자동사냥 = 1;
    arm().requestSwing(attackspeedfin);
    invoke(&주인공::신자동공격, 0.1F);
}

void 주인공::신자동사냥중지() {
    DataController.신자동사냥 = 0;
    // Without this the call already booked would set the flag back to 1 and carry on.
    cancelInvoke(&주인공::신자동공격);
}

void 주인공::신자동사냥새로() {
    if (const auto weapon = weaponInHand(); weapon && weapon->watched()) swingWith(*weapon, huntSpeed());
}

void 주인공::코스튬() {
    모자();
    장갑();
    기본꼬리();
}

void 주인공::칼데이터() {
    if (arm().watch(w_.sprites)) Bulletopen();
}

void 주인공::Bulletopen() {
    instantiate(w_.총알, state::kStrikePoint);
}

const SwingArm& 주인공::arm() const {
    // at() throws for an index past the end, so every skin index needs an arm.
    return w_.arms.at(wornSkinIndex());
}

void 주인공::swingWith(Weapon weapon, float speed) {
    arm().무기.sprite = w_.sprites(weapon);
    arm().requestSwing(speed);
}

void 주인공::swingIf(bool dressed) {
    if (dressed) arm().requestSwing(attackspeedfin);
}

}  // namespace combat
