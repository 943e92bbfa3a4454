/*
 * Passes a script's requests on to the engine and to the scene's timers, and wakes it when its
 * object is shown. These calls reach the scene through the object, so they work only once the
 * script is attached.
 */
#include "platform/script.hpp"

#include <utility>

#include "platform/engine.hpp"

namespace platform {

float Script::deltaTime() const {
    return engine().deltaTime();
}

Random& Script::random() const {
    return engine().random();
}

Random& Script::scatter() const {
    return engine().scatter();
}

void Script::loadScene(std::string_view name) const {
    engine().loadScene(name);
}

void Script::log(std::string_view line) const {
    engine().application().log(line);
}

void Script::after(float seconds, std::function<void()> rest) {
    scene().timers().add({.owner = *this, .call = std::move(rest)}, seconds);
}

void Script::enable() {
    // The flag is set before the call, so being shown again during onWake() does not wake it
    // twice.
    if (!std::exchange(awake_, true)) onWake();
    onEnable();
}

void Script::schedule(Timers::Method method, float delay, float every) {
    // The method is passed beside the closure so that cancelInvoke() can name it; after() gives
    // none. invoke() passes 0 as the interval.
    scene().timers().add({*this, [this, method] { (this->*method)(); }, method, every}, delay);
}

}  // namespace platform
