#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/adverts.hpp"
#include "platform/audio.hpp"
#include "platform/engine.hpp"

namespace player {

/// Notes what the game asks of the program around it.
struct RecordingApplication final : platform::Application {
    bool quitAsked = false;
    bool awake = false;
    bool echoes = false;  ///< console lines also go to standard error
    std::vector<std::string> urls;
    std::string lastLine, capture;

    void quit() override { quitAsked = true; }
    void openUrl(const std::string& address) override { urls.push_back(address); }
    void keepScreenAwake() override { awake = true; }
    void setResolution(int /*width*/, int /*height*/, bool /*fullscreen*/) override {}
    void captureScreen(const std::string& file) override { capture = file; }
    void log(std::string_view line) override {
        lastLine = line;
        if (echoes) Application::log(line);
    }
};

/// Counts what would have been heard.
struct RecordingAudio final : platform::Audio {
    std::map<std::string, int> played;
    std::string music;

    void playEffect(const std::string& clip) override { ++played[clip]; }
    void stopEffect(const std::string& /*clip*/) override {}
    void setMusic(const std::string& clip) override { music = clip; }
};

/// Adverts that end as they are told to, after half a second of frames.
class ScriptedAdverts final : public platform::Adverts {
public:
    enum class Ending { completed, skipped, loadFails, showFails };
    Ending ending = Ending::completed;

private:
    std::optional<platform::AdvertError> fetch(const std::string& /*placement*/) override {
        return failsAt(Ending::loadFails);
    }
    std::optional<platform::AdvertError> present(platform::Scene& /*scene*/) override {
        framesLeft_ = platform::kFramesPerSecond / 2;
        return failsAt(Ending::showFails);
    }
    void play() override {
        using platform::AdvertOutcome;
        if (--framesLeft_ == 0) finish(ending == Ending::skipped ? AdvertOutcome::skipped : AdvertOutcome::completed);
    }
    std::optional<platform::AdvertError> failsAt(Ending step) const {
        return ending == step ? std::optional(platform::AdvertError{"NO_FILL", "as scripted"}) : std::nullopt;
    }

    int framesLeft_ = 0;
};

}  // namespace player
