/*
 * Builds the object tree, spreads visibility through it and places its boxes on the screen. An
 * object is shown only if it is active and its parent is shown; updateShown() carries a change
 * down to children and scripts. The scene pointer arrives with adoption, so code that needs the
 * scene must run after that. Destruction only queues the object with its scene, which frees it
 * later.
 */
#include "platform/object.hpp"

#include <utility>

#include "platform/engine.hpp"
#include "platform/scene.hpp"
#include "platform/script.hpp"

namespace platform {

Object::Object(Rect box) : box(box) {}

Object::~Object() = default;

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->scene_ = scene_;
    child->parent_ = this;
    child->shown_ = shown_;
    child->shownAtFrame_ = scene_->frameCount();
    return *children_.emplace_back(std::move(child));
}

Script& Object::adopt(std::unique_ptr<Script> script) {
    Script& adopted = *scripts_.emplace_back(std::move(script));
    // The order matters: enrol() reads the script's object, and enable() may run onWake(), which
    // may already need the scene. On a hidden object, waking waits for updateShown().
    adopted.object_ = this;
    scene_->enrol(adopted);
    if (shown_) adopted.enable();
    return adopted;
}

void Object::setActive(bool active) {
    active_ = active;
    updateShown();
}

void Object::updateShown() {
    const bool shown = active_ && (!parent_ || parent_->shown_);
    // Under a hidden parent setActive() changes only the flag; it takes effect once the parent is
    // shown.
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) shownAtFrame_ = scene_->frameCount();
    // By index: a script that hears of this may add children or scripts.
    for (std::size_t i = 0, count = children_.size(); i < count; ++i) children_[i]->updateShown();
    // Children have switched before the scripts hear of it. If a script flips the state again, the
    // nested call tells the scripts of the newer state and this loop stops. Those added meanwhile
    // took the current state in adopt(), so the counts leave them out.
    for (std::size_t i = 0, count = scripts_.size(); i < count && shown == shown_; ++i) {
        shown ? scripts_[i]->enable() : scripts_[i]->onDisable();
    }
}

float Object::age() const {
    return static_cast<float>(scene_->frameCount() - shownAtFrame_) * kFrameSeconds;
}

void Object::destroy() {
    // Repeated calls queue the object only once.
    if (!std::exchange(doomed_, true)) scene_->condemn(*this);
}

void Object::destroyAfter(float seconds) {
    scene_->timers().add({.owner = *this, .call = [this] { destroy(); }}, seconds);
}

void Object::setTrigger(Rect volume) {
    scene_->contacts().add(*this, volume);
}

void Object::onPress(Operation press, Operation release) {
    control().press = std::move(press);
    control().release = std::move(release);
}

Control& Object::control() {
    // Merely asking for the control creates it and makes isControl() true, so test that first when
    // only looking.
    if (!control_) control_ = std::make_unique<Control>();
    return *control_;
}

Vec3 Object::worldPosition() const {
    return parent_ ? parent_->worldPosition() + position : position;
}

Affine Object::toParent(const Pose& pose) const {
    const Vec2 hinge{box.w * pivot.x, box.h * pivot.y};
    // Read from right to left: the hinge moves to the origin, scaling and turning happen there,
    // then it moves to its place. A 100 by 40 box with a centred pivot has its hinge at (50, 20);
    // at scale 2 its corner lands 50 left of and 20 above box.x, box.y. World y points up and
    // pixels down, hence the minus.
    return Affine::shift(box.x + position.x * kPixelsPerUnit + pose.offset.x + hinge.x,
                         box.y - position.y * kPixelsPerUnit + pose.offset.y + hinge.y) *
           Affine::turn(rotation + pose.rotation) * Affine::stretch(scale.x * pose.scale.x, scale.y * pose.scale.y) *
           Affine::shift(-hinge.x, -hinge.y);
}

Rect Object::screenBox() const {
    Affine toScreen;
    // No pose is passed, so motions are left out, including the camera shift on the world layer.
    for (const Object* at = this; at; at = at->parent_) toScreen = at->toParent() * toScreen;
    return toScreen.bounds(area());
}

void setActive(const Objects& objects, bool active) {
    for (Object& object : objects) object.setActive(active);
}

void showOnly(const Objects& objects, std::int64_t index) {
    for (std::int64_t at = 0; Object & object : objects) object.setActive(at++ == index);
}

}  // namespace platform
