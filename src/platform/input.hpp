#pragma once

#include <deque>
#include <string>

#include "platform/elements.hpp"

namespace platform {

enum class Key { space, backspace };

/// Queues what the player does and hands it to the scene: at most one press a frame, the rest wait.
class Input {
public:
    void pointerDown(Vec2 at) { events_.push_back({Kind::down, at}); }
    void pointerMove(Vec2 at) { events_.push_back({Kind::move, at}); }
    void pointerUp(Vec2 at) { events_.push_back({Kind::up, at}); }
    /// Positive pixels move a list's content up.
    void wheel(Vec2 at, float pixels) { events_.push_back({Kind::wheel, at, pixels}); }
    void key(Key key) { events_.push_back({key == Key::space ? Kind::space : Kind::backspace}); }
    void type(std::string text) { events_.push_back({.kind = Kind::type, .text = std::move(text)}); }
    void compose(std::string text) { events_.push_back({.kind = Kind::compose, .text = std::move(text)}); }

    void deliver(Scene& scene);
    bool idle() const { return events_.empty(); }

    /// Whether the space key went down in this frame, outside a text field.
    bool spacePressed() const { return spacePressed_; }
    /// The field that takes the typing, if it is shown.
    ui::InputField* focusedField() const { return field_ && field_->shown() ? field_.get() : nullptr; }

    /// The topmost control or blocking object at a point.
    static Object* objectAt(Scene& scene, Vec2 at);

private:
    enum class Kind { down, move, up, wheel, space, backspace, type, compose };
    struct Event {
        Kind kind;
        Vec2 at{};
        float pixels = 0;
        std::string text{};
    };

    void handle(Scene& scene, const Event& event);
    void press(Scene& scene, Vec2 at);
    void drag(Vec2 at);
    void release(Scene& scene, Vec2 at);
    void letGo();
    void glide();

    std::deque<Event> events_;
    Handle<Object> pressed_;
    Handle<ui::ScrollList> list_;
    Handle<ui::InputField> field_;
    Vec2 pressedAt_, lastAt_;
    float scrolledThisFrame_ = 0;
    float glideSpeed_ = 0;  // pixels a frame
    bool down_ = false;
    bool scrolling_ = false;
    bool spacePressed_ = false;
};

/// The list that an object lies in, or is.
ui::ScrollList* listAround(Object* object);

}  // namespace platform
