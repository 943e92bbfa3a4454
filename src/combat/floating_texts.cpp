/*
 * Places, raises and removes floating texts, either by a delay set at the start or by a countdown
 * run each frame.
 */
#include "combat/floating_texts.hpp"

#include "state/conventions.hpp"

namespace combat {

void 일반데미지::onStart() {
    object().destroyAfter(DestroyTime);
    object().position += offset + scatter().spread(randompo);
}

void 데미지::onFrame() {
    w_.displayNumber.text = std::to_string(w_.damageNumber);
    // Scaling by the frame time keeps the rise per second the same at any frame rate.
    object().position.y += w_.movespeed * deltaTime();
}

void 데미지::onContact(Object& other) {
    if (other.tag != state::tag::meteor) return;
    instantiate(w_.데미지텍스트, object().worldPosition());
    log("나오기");
}

void destroyovertime::onFrame() {
    timeToDestroy -= deltaTime();
    if (timeToDestroy <= 0) object().destroy();
}

}  // namespace combat
