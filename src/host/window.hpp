#pragma once

#include <string>
#include <utility>

#include "host/renderer.hpp"
#include "platform/engine.hpp"

union SDL_Event;
struct SDL_Window;

namespace host {

/// The game's window: it shows the screen whole at any size and turns mouse, touch and keys into the game's input.
class Window final : public platform::Application {
public:
    /// Throws if there is no display. Without a size, it takes one that suits the desktop.
    explicit Window(platform::Vec2 size = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    void quit() override { closed_ = true; }
    void openUrl(const std::string& address) override;
    void keepScreenAwake() override;
    void setResolution(int width, int height, bool fullscreen) override;
    void captureScreen(const std::string& file) override { capture_ = file; }

    /// Hands on everything that has happened since the last call.
    void poll(platform::Input& input);
    void show(platform::Scene& scene);

    /// Closed, quit, or told to end by a signal.
    bool closed() const { return closed_; }
    bool visible() const;
    /// Whether the focus went since this was last asked.
    bool lostFocus() { return std::exchange(lostFocus_, false); }

private:
    void handle(const SDL_Event& event, platform::Input& input);
    void followTextField(const platform::Input& input);
    /// Where the screen lies in the window, in the window's own units.
    platform::Rect viewport() const;
    platform::Vec2 toScreen(int x, int y) const;

    Renderer renderer_;
    SDL_Window* window_ = nullptr;
    std::string capture_;
    bool closed_ = false;
    bool lostFocus_ = false;
};

}  // namespace host
