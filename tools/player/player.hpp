#pragma once

#include <memory>
#include <stdexcept>

#include "host/renderer.hpp"
#include "player/stand_ins.hpp"
#include "state/prelude.hpp"

namespace player {

/// Plays the real game, with its real scenes and hit-testing, without a display. What cannot be done throws.
/// The saved game is whatever the store holds. A scene that has just been loaded always gets its first frame.
class Player {
public:
    explicit Player(std::uint64_t seed = 1, bool developer = false);

    RecordingApplication application;
    RecordingAudio audio;
    ScriptedAdverts adverts;
    platform::Engine engine;

    Scene& scene() const { return engine.scene(); }
    void open(std::string_view sceneName);
    void frames(std::int64_t count);
    void wait(double seconds);

    /// Scrolls to a shown control that runs the operation, taps it and runs one frame.
    /// Without an argument, any control of that operation serves.
    void press(std::string_view operation, std::string_view argument = {});
    /// The first half of `press`.
    Object& scrollTo(std::string_view operation, std::string_view argument = {});
    /// Whether `press` would find such a control with nothing over it.
    bool canPress(std::string_view operation, std::string_view argument = {});
    /// Runs the operation of any control of the scene, shown or not.
    void run(std::string_view operation, std::string_view argument = {});

    void tap(Vec2 at) { hold(at, 0); }
    void hold(Vec2 at, double seconds);
    void drag(Vec2 from, Vec2 to);
    /// Replaces the text of the shown input field.
    void type(std::string_view text);
    void key(platform::Key key);

    std::vector<ui::Text*> shownTexts() const;
    std::vector<Object*> shownControls() const;
    /// Whether a shown text contains this.
    bool sees(std::string_view text) const;
    bool seesPicture(std::string_view sprite) const;
    /// Whether a tap on the control, once it is scrolled to, would go to something else.
    bool covered(Object& control) const;
    /// The operation by which a control is known.
    static const platform::Operation& operationOf(Object& control);

    host::Renderer& renderer();
    void shot(const std::string& file);

private:
    /// The first such control that a tap would reach.
    Object* reach(std::string_view operation, std::string_view argument) const;
    template <class T>
    std::vector<T*> shown() const;

    std::unique_ptr<host::Renderer> renderer_;
};

}  // namespace player
