/*
 * Queues of touches and keys become presses, taps, scrolling and typing here, once a frame. A
 * press finds the topmost object under the finger and remembers it with the list around it, and
 * later moves and the release work from that memory. A press ends as a tap or a scroll but not
 * both, because scrolling lets go of the control. After the events, a list that was flicked glides
 * on.
 */
#include "platform/input.hpp"

#include <cmath>
#include <utility>

#include "platform/engine.hpp"

namespace platform {
namespace {

constexpr float kDragThreshold = 16;  // pixels that a finger may wander and still tap
constexpr float kGlideFriction = 0.93F;

// Carries the point into each object's own space on the way down. Children are tried from last to
// first, and before their parent, so the front one wins. Without clipping, a child can be hit
// outside its parent's box. An object that neither blocks nor is a control lets the touch through
// to what lies behind.
Object* topmost(Object& object, Vec2 inParent) {
    if (!object.shown() || object.doomed()) return nullptr;
    const Vec2 at = object.toParent().inverse()(inParent);
    const bool inside = object.area().contains(at);
    if (object.clips && !inside) return nullptr;
    for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
        if (Object* found = topmost(**child, at)) return found;
    }
    return inside && (object.blocks || object.isControl()) ? &object : nullptr;
}

void run(const Operation& operation) {
    if (operation.run) operation.run();
}

}  // namespace

ui::ScrollList* listAround(Object* object) {
    for (; object; object = object->parent()) {
        if (auto* list = dynamic_cast<ui::ScrollList*>(object)) return list;
    }
    return nullptr;
}

Object* Input::objectAt(Scene& scene, Vec2 at) {
    scene.refreshDisplays();
    return kScreen.contains(at) ? topmost(scene.root(), at) : nullptr;
}

void Input::deliver(Scene& scene) {
    spacePressed_ = false;
    scrolledThisFrame_ = 0;
    // A control hidden while held gets its release but no tap.
    if (pressed_ && !pressed_->shown()) letGo();
    // Stops after one release and leaves the rest queued, so two quick taps land in separate
    // frames.
    for (bool pressEnded = false; !pressEnded && !events_.empty(); events_.pop_front()) {
        handle(scene, events_.front());
        pressEnded = events_.front().kind == Kind::up;
    }
    glide();
}

void Input::handle(Scene& scene, const Event& event) {
    ui::InputField* field = focusedField();
    switch (event.kind) {
        case Kind::down:
            return press(scene, event.at);
        case Kind::move:
            return drag(event.at);
        case Kind::up:
            return release(scene, event.at);
        case Kind::wheel:
            if (auto* list = listAround(objectAt(scene, event.at))) list->scrollTo(list->offset() + event.pixels);
            return;
        case Kind::space:
            // With a field in focus, a space belongs to the text.
            spacePressed_ = !field;
            return;
        case Kind::backspace:
            // While a syllable is being composed, the field's finished text is left alone.
            if (field && field->composing.empty()) field->erase();
            return;
        case Kind::type:
            if (field) field->enter(event.text);
            return;
        case Kind::compose:
            if (field) field->compose(event.text);
            return;
    }
}

void Input::press(Scene& scene, Vec2 at) {
    letGo();
    Object* target = objectAt(scene, at);
    down_ = true;
    scrolling_ = false;
    glideSpeed_ = 0;
    pressedAt_ = lastAt_ = at;
    list_ = listAround(target);

    if (field_) {
        // Keeps an unfinished syllable as text before the field loses its focus.
        field_->type(std::string(field_->composing));
        field_->focused = false;
    }
    field_ = dynamic_cast<ui::InputField*>(target);
    if (field_) field_->focused = true;

    if (!target || !target->isControl()) return;
    pressed_ = target;
    target->control().held = true;
    run(target->control().press);
}

void Input::drag(Vec2 at) {
    if (!down_ || !list_) return;
    // Once past the threshold, the first step covers the whole way from the press: from y 500 to
    // 480 scrolls by 20 at once.
    if (!scrolling_ && std::abs(at.y - pressedAt_.y) < kDragThreshold) return;
    scrolling_ = true;
    letGo();
    const float pixels = std::exchange(lastAt_, at).y - at.y;
    list_->scrollTo(list_->offset() + pixels);
    scrolledThisFrame_ += pixels;
}

void Input::release(Scene& scene, Vec2 at) {
    // The last stretch counts as a drag first, so a finger lifted beyond the threshold in a list
    // scrolls and does not tap.
    drag(at);
    down_ = false;
    Object* target = pressed_.get();
    // Decided before letGo, which forgets the pressed control and runs its release callback.
    const bool tapped = target && objectAt(scene, at) == target && target->control().tap.run;
    letGo();
    if (!tapped) return;
    scene.engine().playEffect("sounds/button");
    run(target->control().tap);
}

void Input::letGo() {
    // Emptied before the callback runs, so a second call finds nothing and the release is not
    // repeated.
    Object* target = std::exchange(pressed_, {}).get();
    if (!target) return;
    target->control().held = false;
    run(target->control().release);
}

void Input::glide() {
    if (down_) {
        // Averages in the newest movement: 8 pixels a frame gives 4, 6, then 7, and a finger held
        // still halves the speed each frame.
        glideSpeed_ = (glideSpeed_ + scrolledThisFrame_) / 2;
    } else if (list_ && std::abs(glideSpeed_) > 1) {
        list_->scrollTo(list_->offset() + glideSpeed_);
        glideSpeed_ *= kGlideFriction;
    }
}

}  // namespace platform
