#pragma once

#include <functional>
#include <string>

#include "platform/script.hpp"

namespace platform {

/// The loudspeaker. Clips are named like "sounds/hit".
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(const std::string& clip) = 0;
    virtual void stopEffect(const std::string& clip) = 0;
    /// Loops the clip in place of any other; the empty name stops the music.
    virtual void setMusic(const std::string& clip) = 0;
};

/// A sound of a scene. Music ends when its object is hidden, and plays on into a scene that asks for the same clip.
class AudioSource : public Script {
public:
    enum class Kind { effect, music, musicWhileShown };

    explicit AudioSource(std::string clip, Kind kind = Kind::effect) : clip_(std::move(clip)), kind_(kind) {}
    void onEnable() override;
    void onDisable() override;

    void play();
    void stop();

private:
    std::string clip_;
    Kind kind_;
};

}  // namespace platform
