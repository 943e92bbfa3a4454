#pragma once

#include "state/prelude.hpp"

namespace hub {

bool experienceDungeonReady();
/// Takes seconds off the dungeon's cooldown while it runs.
void coolExperienceDungeon(float seconds);
void restartExperienceCooldown();
/// Leaves for the dungeon and restarts its cooldown. Does nothing while it cools down.
void tryExperienceDungeon(platform::Engine& engine);
/// The whole seconds left, like "2999초".
std::string experienceCooldownText();
/// Writes a dungeon button's caption and dims the button while the cooldown runs; `heading` precedes the seconds.
void showExperienceDoor(ui::Image& button, ui::Text& caption, const std::string& heading = {});

/// A menu whose buttons lead to other scenes, some of them behind a gate.
class Doors : public Script {
public:
    explicit Doors(Object& loadingImage) : 로딩이미지(loadingImage) {}
    void onStart() override { 로딩이미지.hide(); }

protected:
    void enter(std::string_view sceneName);
    /// Without the master title, shows the refusal instead.
    void enterAsMaster(std::string_view sceneName, const Template& refusal);
    /// Does nothing while the dungeon cools down.
    void enterExperienceDungeon();

private:
    Object& 로딩이미지;
};

}  // namespace hub
