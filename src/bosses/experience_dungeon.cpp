/*
 * Two scenes are served here. The menu bar steps the dungeon's cooldown and redraws its door each
 * frame. The dungeon spawns one monster whose hit points live in the shared DataController:
 * contacts go to the resolver, the dungeon prints what is left, and the monster's own onFrame ends
 * the visit once nothing is.
 */
#include "bosses/experience_dungeon.hpp"

#include "combat/hit_resolver.hpp"
#include "combat/pools.hpp"
#include "hub/doors.hpp"
#include "hunting/monster.hpp"
#include "hunting/older_drops.hpp"
#include "state/conventions.hpp"

namespace bosses {

void 경험치던전사냥터::onFrame() {
    hub::coolExperienceDungeon(deltaTime());
    hub::showExperienceDoor(w_.버튼이미지, w_.경험치던전시간);
}

void 경험치던전사냥터::경험치던전버튼() {
    hub::tryExperienceDungeon(engine());
}

void 경험치던전::onStart() {
    meteodata_ = find<combat::meteodata>();
    몬스터등장();
    if (meteodata_) meteodata_->fillBar();
    마스터칭호여부();
}

void 경험치던전::onFrame() {
    w_.몬스터hp.text = DataController.일반몬스터hp.text();
    if (meteodata_) meteodata_->메테오나오기();
}

void 경험치몬스터::onStart() {
    DataController.일반몬스터hp = hunting::kEventMonsterHitPoints;
}

void 경험치몬스터::onContact(Object& other) {
    auto* resolver = find<combat::hitdamage>();
    if (resolver && other.tag == state::tag::hit) {
        combat::showHitEffect(object());
        resolver->이벤트데미지();
    }
    if (resolver && other.tag == state::tag::meteor) resolver->이벤트메테오데미지();
    // Stands outside both tag checks, so any contact advances experience, even when no resolver
    // was found.
    hunting::advanceExperience(scene());
}

void 경험치몬스터::onFrame() {
    if (DataController.일반몬스터hp > 0) return;
    // Puts back the ground kept in 스테이지기억 before the main scene loads.
    DataController.스테이지3몬스터넘버스테이지 = DataController.스테이지기억;
    hub::restartExperienceCooldown();
    loadScene("main");
}

void 경험치몬스터::칼경험치획득() {
    hunting::countDownSword();
}

void 경험치몬스터::보스티켓획득() {
    if (hunting::dropBossObject(random())) state::showPopup(scene(), 보스오브젝트획득캔버스, 10);
}

}  // namespace bosses
