#pragma once

#include <gtest/gtest.h>

#include "player/audit.hpp"
#include "player/player.hpp"
#include "player/saves.hpp"

/// Empties the store before anything else of a test is made.
struct FreshStore {
    FreshStore() { platform::store().deleteAll(); }
};

/// A fresh game on the title, played through its real scenes.
class GameTest : FreshStore, public testing::Test, public player::Player {
protected:
    explicit GameTest(bool developer = false) : Player(1, developer) {}

    /// Runs frames until the condition holds. False if it still does not after that many seconds.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10) {
        for (auto left = static_cast<std::int64_t>(seconds * platform::kFramesPerSecond); !condition() && left > 0;
             --left)
            frames(1);
        return condition();
    }

    /// Two whole taps on a control, both waiting before the next frame.
    void doubleTap(std::string_view operation, std::string_view argument = {}) {
        const Vec2 at = scrollTo(operation, argument).screenBox().centre();
        engine.input().pointerDown(at);
        engine.input().pointerUp(at);
        tap(at);
        frames(1);
    }

    /// Closes the game and starts it again on the same saved game.
    void restart() {
        engine.timeScale = 1;
        open("0");
    }

    /// Every saved property as text, to compare a game before and after.
    static std::map<std::string, std::string> savedGame() {
        std::map<std::string, std::string> values;
        for (const state::Property* property : state::Property::all()) values[property->key()] = property->text();
        return values;
    }

    /// Opens a scene that is built by the test.
    void stage(const platform::Engine::SceneBuilder& build) {
        engine.addScene("test", build);
        open("test");
    }

    static BigInt big(std::string_view digits) { return BigInt::parse(digits).value(); }
};

/// The same with the developer's controls.
class DeveloperTest : public GameTest {
protected:
    DeveloperTest() : GameTest(true) {}
};

namespace state {

/// Shows a saved property by its value when an expectation fails.
template <class T>
void PrintTo(const Saved<T>& property, std::ostream* out) {
    *out << property.text();
}

}  // namespace state
