#pragma once

#include <map>
#include <string>

#include "platform/audio.hpp"

struct Mix_Chunk;

namespace host {

/// Plays the game's sounds. Without an audio device it stays silent.
class Speaker final : public platform::Audio {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() override;

    void playEffect(const std::string& clip) override;
    void stopEffect(const std::string& clip) override;
    void setMusic(const std::string& clip) override;

private:
    struct Clip {
        Mix_Chunk* sound;
        int channel;  ///< its own, so that a clip played again starts over instead of piling up
    };
    const Clip* loaded(const std::string& clip);

    bool open_;
    std::map<std::string, Clip> clips_;
};

}  // namespace host
