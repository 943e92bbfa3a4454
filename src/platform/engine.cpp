/*
 * Drives a scene through a fixed order of steps in each frame and swaps scenes at the end. Scripts
 * only leave requests for scenes and music, which are settled after the steps and removals have
 * run. The swap comes last because it destroys the scene that the frame is working on.
 */
#include "platform/engine.hpp"

#include <stdexcept>
#include <utility>

#include "platform/adverts.hpp"
#include "platform/audio.hpp"

namespace platform {

void Engine::loadScene(std::string_view name) {
    if (!builders_.contains(name)) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    requestedScene_ = name;
}

void Engine::openScene(std::string_view name) {
    loadScene(name);
    // Taking the request out before the builder runs lets a builder ask for another scene, which
    // then opens at the end of the next frame.
    auto next = std::make_unique<Scene>(*this, *std::exchange(requestedScene_, std::nullopt));
    scene_ = std::move(next);
    // Only the wish is cleared. The playing clip is remembered, so a new scene that asks for the
    // same one does not restart it.
    wantedMusic_.clear();
    builders_.at(scene_->name())(*scene_);
}

void Engine::frame() {
    Scene& scene = *scene_;
    // Until its scripts have started, a scene's guards are not up yet.
    if (scene.frameCount_++ > 0) input_.deliver(scene);
    services_.adverts.step(*this);

    deltaTime_ = kFrameSeconds * timeScale;
    scene.timers_.advance(deltaTime_);
    scene.runStarts();
    if (deltaTime_ > 0) {
        scene.timers_.runDue();
        scene.contacts_.detect();
    }
    scene.runSteps(&Script::onFrame);
    if (deltaTime_ > 0) scene.runSteps(&Script::onAnimate);
    scene.runRemovals();
    updateMusic();
    if (requestedScene_) openScene(std::string(*requestedScene_));
}

void Engine::playEffect(const std::string& clip) const {
    if (soundIsOn()) services_.audio.playEffect(clip);
}

void Engine::stopEffect(const std::string& clip) const {
    services_.audio.stopEffect(clip);
}

void Engine::withdrawMusic(const std::string& clip) {
    if (wantedMusic_ == clip) wantedMusic_.clear();
}

void Engine::updateMusic() {
    const std::string_view wanted = soundIsOn() ? std::string_view(wantedMusic_) : "";
    if (wanted != playingMusic_) services_.audio.setMusic(playingMusic_ = wanted);
}

}  // namespace platform
