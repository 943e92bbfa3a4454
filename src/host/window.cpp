/*
 * Opens the game's window through SDL and stands between it and the game. poll turns SDL's events
 * into calls on the game's input, with positions converted to the game's screen, and show draws
 * the scene and copies it to the middle of the window. Both place the picture with the same
 * fitting, poll in window units and show in surface pixels, so that a press lands on what is drawn
 * there. A capture request waits for a later show.
 */
#include "host/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "host/rasterise.hpp"

namespace host {
namespace {

using platform::kScreen;
using platform::Rect;

constexpr float kPixelsPerWheelStep = 90;

/// The largest screen that fits in the middle of an area.
Rect fitted(int width, int height) {
    const Rect area{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // The smaller ratio wins, so nothing is cut off. In an area twice as wide and three times as
    // high as the screen, the zoom is 2 and bands remain above and below.
    const float zoom = std::min(area.w / kScreen.w, area.h / kScreen.h);
    return Rect::around(area.centre(), kScreen.w * zoom, kScreen.h * zoom);
}

// Fractions are cut off, not rounded: 719.6 becomes 719, and a width below 1 becomes 0.
SDL_Rect whole(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
}

Rect fittedToDesktop() {
    // Starts as the game's own screen, which serves if SDL cannot tell the desktop's bounds.
    SDL_Rect desktop = whole(kScreen);
    SDL_GetDisplayUsableBounds(0, &desktop);
    // At most nine tenths of the usable height, and never more than the screen's own height: 1000
    // gives 900 if the screen is at least that high.
    return fitted(desktop.w, std::min(desktop.h * 9 / 10, static_cast<int>(kScreen.h)));
}

void startVideo() {
    SDL_SetHint(SDL_HINT_APP_NAME, "bladeling");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL falls back on drivers that show nothing; only someone who asked for one wants that.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("no display: neither X11 nor Wayland can be reached");
    }
    // Has to be set before the first window surface is made, and the driver is known only after
    // SDL_Init.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // it takes pixels as they are
}

void setIcon(SDL_Window* window) {
    constexpr int kSize = 128;
    Bitmap icon = rasterise("title/icon", kSize, kSize);
    // The surface borrows the icon's pixels, so the bitmap must outlive it. SDL wants the row
    // length in bytes, and the stride counts pixels of four bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.row(0), icon.width(), icon.height(), 32,
                                                              icon.stride() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(platform::Vec2 size) {
    startVideo();
    const SDL_Rect area = whole(size.x > 0 ? Rect{0, 0, size.x, size.y} : fittedToDesktop());
    window_ = SDL_CreateWindow("꼬마 칼잡이", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(fmt::format("no window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window_, 180, 320);
    setIcon(window_);
    // SDL may start with text input on; followTextField turns it on when a field takes the focus.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::openUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) log(fmt::format("cannot open {}: {}", address, SDL_GetError()));
}

void Window::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

void Window::setResolution(int width, int height, bool fullscreen) {
    // On a display that lies the other way, the player's own window size is kept.
    SDL_Rect display{};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display);
    // Width and height serve only to tell upright from lying: 1080 by 1920 on a 1920 by 1080
    // display changes nothing. A square counts as lying.
    if (fullscreen && (display.h > display.w) == (height > width))
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Rect Window::viewport() const {
    int width = 0, height = 0;
    // Window units, as mouse events use, which on a high-density display can be larger than
    // pixels.
    SDL_GetWindowSize(window_, &width, &height);
    return fitted(width, height);
}

platform::Vec2 Window::toScreen(int x, int y) const {
    const Rect view = viewport();
    // If the view starts at 100 and is half as wide as the screen, x = 150 gives (150 - 100) * 2 =
    // 100. A point in the bands comes out beyond the screen's edges.
    return {(static_cast<float>(x) - view.x) * kScreen.w / view.w,
            (static_cast<float>(y) - view.y) * kScreen.h / view.h};
}

void Window::poll(platform::Input& input) {
    // Runs before the events, so a field that gains focus through one of them gets text input at
    // the next poll.
    followTextField(input);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, input);
}

void Window::followTextField(const platform::Input& input) {
    const ui::InputField* field = input.focusedField();
    // Acts only when the game and SDL disagree on whether text is being entered.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();
    const Rect view = viewport();
    // The way back from toScreen: SDL wants the field's place in window units, to put an input
    // method's window near it.
    const auto toWindow =
        platform::Affine::shift(view.x, view.y) * platform::Affine::stretch(view.w / kScreen.w, view.h / kScreen.h);
    const SDL_Rect place = whole(toWindow.bounds(field->screenBox()));
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

// SDL reports the first finger of a touch as the left mouse button.
void Window::handle(const SDL_Event& event, platform::Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            return quit();
        case SDL_WINDOWEVENT:
            // Adds to what is there, so that a later window event cannot wipe out a loss before
            // lostFocus has been asked.
            lostFocus_ |= event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.pointerDown(toScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.pointerUp(toScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            return input.pointerMove(toScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            // SDL counts turns away from the user as positive; the game gets the opposite sign.
            // Half a step away gives -45.
            return input.wheel(toScreen(event.wheel.mouseX, event.wheel.mouseY),
                               -event.wheel.preciseY * kPixelsPerWheelStep);
        case SDL_TEXTINPUT:
            return input.type(event.text.text);
        case SDL_TEXTEDITING:
            return input.compose(event.edit.text);
        case SDL_KEYDOWN:
            // A held space bar counts once, while a held backspace goes on deleting.
            if (event.key.keysym.sym == SDLK_SPACE && event.key.repeat == 0) input.key(platform::Key::space);
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.key(platform::Key::backspace);
            if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
                // SDL hands over a copy of the clipboard's text that must be released with
                // SDL_free.
                const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
                input.type(pasted.get());
            }
            return;
        default:
            return;
    }
}

void Window::show(platform::Scene& scene) {
    // Fetched anew for each picture, because resizing the window makes the old surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
    SDL_Rect view = whole(fitted(surface->w, surface->h));
    if (view.w < 1) return;
    Bitmap& picture = renderer_.draw(scene, view.w);
    // Blackens the bands around the picture; one that covers the whole surface needs no clearing.
    if (picture.width() != surface->w || picture.height() != surface->h) SDL_FillRect(surface, nullptr, 0);
    SDL_Surface* pixels = picture.view();
    SDL_BlitSurface(pixels, nullptr, surface, &view);
    SDL_FreeSurface(pixels);
    SDL_UpdateWindowSurface(window_);

    if (capture_.empty()) return;
    try {
        // The request is cleared before the file is written, so a failed capture is logged once
        // and not tried again with every picture.
        picture.savePng(std::exchange(capture_, {}));
    } catch (const std::runtime_error& error) {
        log(error.what());
    }
}

}  // namespace host
