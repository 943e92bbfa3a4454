#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script.hpp"

namespace platform {

/// Rests in the state "idle" and plays a clip when its trigger is set. A trigger stays set until the running clip has
/// ended, and the next clip takes over the time left in that frame. Motions read the state to pose the figure.
class Animator final : public Script {
public:
    struct Clip {
        std::string trigger;
        float seconds = 1;
        std::string speedParameter{};          ///< the float that scales its playback, if any
        std::function<std::string()> state{};  ///< names the state as the clip begins; else the trigger does
        std::function<void()> atStart{};       ///< run at normalised time 0
        std::function<void()> atEnd{};         ///< run at normalised time 1
    };

    explicit Animator(Clip clip) : clip_(std::move(clip)) {}
    void onAnimate() override;
    void onDisable() override;

    /// Other names are ignored: the return to idle needs no trigger.
    void setTrigger(std::string_view name) { triggered_ |= name == clip_.trigger; }
    void setFloat(std::string_view name, float value);

    bool playing() const { return playing_; }
    std::string_view state() const { return playing_ ? std::string_view(state_) : "idle"; }
    float normalisedTime() const { return playing_ ? static_cast<float>(progress_) : 0; }

private:
    Clip clip_;
    std::string state_;
    double progress_ = 0;
    float speed_ = 1;
    bool triggered_ = false;
    bool playing_ = false;
};

}  // namespace platform
