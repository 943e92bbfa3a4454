#pragma once

#include "player/player.hpp"

namespace monkey {

enum class Save { fresh, late, nonsense };

/// Taps, drags, types and ends adverts at random. Throws if a sound game goes into debt or the hub cannot be reached.
class Monkey {
public:
    /// Replaces the saved game. A nonsense save comes with the developer's controls.
    Monkey(std::uint64_t seed, Save save);

    /// Plays in a scene and in whatever it leads to, then finds its way back to the hub.
    void visit(const std::string& sceneName, int inputs);
    /// The scenes that this game offers.
    std::vector<std::string> scenes() const;

private:
    void act();
    Vec2 anywhere();
    Object* anyControl();
    void tapOn(Object& control);
    void typeSomething();
    void checkPurses() const;
    void returnToHub();
    Object* wayOut();

    Save save_;
    platform::Random random_;
    player::Player player_;
};

}  // namespace monkey
