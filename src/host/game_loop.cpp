#include "host/game_loop.hpp"

#include <SDL.h>

#include <csignal>
#include <random>
#include <thread>

#include "host/frame_clock.hpp"
#include "host/placeholder_adverts.hpp"
#include "host/save_file.hpp"
#include "host/speaker.hpp"
#include "host/window.hpp"
#include "scenes/game.hpp"
#include "scenes/kit/dialogs.hpp"

namespace host {
namespace {

using namespace std::chrono_literals;
using Clock = FrameClock::Clock;

constexpr auto kSaveEvery = 700ms;  // with the nap and the write itself, still within a second
constexpr auto kHiddenNap = 100ms;

std::filesystem::path defaultSaveFile() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "bladeling"), &SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("no folder to save in ({}); use --save", SDL_GetError()));
    return std::filesystem::path(folder.get()) / "save.db";
}

/// Runs the frames that are due. True if they changed the scene.
bool advance(platform::Engine& engine, int frames) {
    bool changed = false;
    // A scene is never drawn before its scripts have started.
    while (frames-- > 0 || engine.scene().frameCount() == 0) {
        changed |= engine.scene().frameCount() == 0;
        engine.frame();
    }
    return changed;
}

}  // namespace

bool runGame(const Options& options) {
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit is then one more failed write
    SaveFile save(options.saveFile.empty() ? defaultSaveFile() : options.saveFile, platform::store());
    Window window;
    Speaker speaker;
    PlaceholderAdverts adverts;
    platform::Engine engine({window, speaker, adverts}, std::random_device{}());
    engine.developer = options.developer;
    scenes::startGame(engine);

    FrameClock clock(Clock::now());
    auto lastSaved = Clock::now();
    while (!window.closed()) {
        window.poll(engine.input());
        const bool sceneChanged = advance(engine, clock.framesDue(Clock::now()));
        if (window.lostFocus() || sceneChanged || Clock::now() - lastSaved >= kSaveEvery) {
            lastSaved = Clock::now();
            save.flush();
        }
        for (const std::string& notice : save.takeNotices()) {
            window.log(notice);
            kit::notice(engine.scene(), notice);
        }
        if (window.visible()) window.show(engine.scene());
        std::this_thread::sleep_until(clock.nextFrame() + (window.visible() ? 0ms : kHiddenNap));
    }
    return save.flush();
}

}  // namespace host
