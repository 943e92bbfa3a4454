#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/application.hpp"
#include "platform/input.hpp"
#include "platform/random.hpp"
#include "platform/scene.hpp"

namespace platform {

class Adverts;
class Audio;

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.F / kFramesPerSecond;

/// Runs one scene at a time in fixed frames. The same seed and input always give the same game.
class Engine {
public:
    struct Services {
        Application& application;
        Audio& audio;
        Adverts& adverts;
    };
    using SceneBuilder = std::function<void(Scene&)>;

    Engine(Services services, std::uint64_t seed) : services_(services), random_(seed), scatter_(~seed) {}

    /// 0 stops frame time, delayed calls, animators and bodies, but not input.
    float timeScale = 1;
    /// Whether the developer's controls are offered.
    bool developer = false;
    /// While this says no, the game is silent.
    std::function<bool()> soundIsOn = [] { return true; };

    void addScene(std::string name, SceneBuilder build) { builders_[std::move(name)] = std::move(build); }
    const std::map<std::string, SceneBuilder, std::less<>>& scenes() const { return builders_; }
    /// Asks for a scene at the end of the frame. An unknown name throws.
    void loadScene(std::string_view name);
    /// Changes the scene now; only between frames.
    void openScene(std::string_view name);

    void frame();

    Scene& scene() const { return *scene_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    /// For what only shows, so that it never shifts the rules' draws.
    Random& scatter() { return scatter_; }
    Application& application() const { return services_.application; }
    Adverts& adverts() const { return services_.adverts; }
    float deltaTime() const { return deltaTime_; }

    void playEffect(const std::string& clip) const;
    void stopEffect(const std::string& clip) const;
    void requestMusic(const std::string& clip) { wantedMusic_ = clip; }
    void withdrawMusic(const std::string& clip);

private:
    void updateMusic();

    Services services_;
    Random random_, scatter_;
    Input input_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> requestedScene_;
    std::string wantedMusic_, playingMusic_;
    float deltaTime_ = 0;
};

}  // namespace platform
