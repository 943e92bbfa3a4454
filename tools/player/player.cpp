#include "player/player.hpp"

#include <algorithm>
#include <cmath>

#include "scenes/game.hpp"

namespace player {
namespace {

using platform::Input;
using platform::Operation;

// An operation with nothing to run never matches, even when its name does. An empty argument
// accepts any.
bool matches(const Operation& operation, std::string_view name, std::string_view argument) {
    return operation.run && operation.name == name && (argument.empty() || operation.argument == argument);
}

const Operation* operationIn(Object& object, std::string_view name, std::string_view argument) {
    if (!object.isControl()) return nullptr;
    const platform::Control& control = object.control();
    for (const Operation* operation : {&control.tap, &control.press, &control.release}) {
        if (matches(*operation, name, argument)) return operation;
    }
    return nullptr;
}

std::runtime_error failure(std::string_view what, std::string_view operation, std::string_view argument) {
    return std::runtime_error(fmt::format("{} {}{}{}", what, operation, argument.empty() ? "" : " ", argument));
}

void bringIntoView(Object& control) {
    if (auto* list = platform::listAround(&control)) list->reveal(control);
}

// Goes depth first, parents before children. A hidden or fully transparent object ends the walk
// there, so its children are left out whatever their own state.
template <class T>
void gatherShown(Object& object, std::vector<T*>& found) {
    if (!object.shown() || object.alpha <= 0) return;
    if (auto* element = dynamic_cast<T*>(&object)) found.push_back(element);
    for (const auto& child : object.children()) gatherShown(*child, found);
}

}  // namespace

Player::Player(std::uint64_t seed, bool developer) : engine({application, audio, adverts}, seed) {
    engine.developer = developer;
    scenes::startGame(engine);
    frames(1);
}

void Player::open(std::string_view sceneName) {
    engine.openScene(sceneName);
    frames(1);
}

void Player::frames(std::int64_t count) {
    // The second condition can run past the count: if the frame of frames(1) brings in a scene
    // that has had none yet, one more follows. A count of 0 or less runs nothing once the scene
    // has had a frame.
    while (count-- > 0 || scene().frameCount() == 0) {
        engine.frame();
        if (!application.capture.empty()) shot(std::exchange(application.capture, {}));
    }
}

void Player::wait(double seconds) {
    frames(std::llround(seconds * platform::kFramesPerSecond));
}

template <class T>
std::vector<T*> Player::shown() const {
    scene().refreshDisplays();
    std::vector<T*> found;
    gatherShown(scene().root(), found);
    return found;
}

std::vector<ui::Text*> Player::shownTexts() const {
    auto texts = shown<ui::Text>();
    std::erase_if(texts, [](const ui::Text* text) { return text->text.empty(); });
    return texts;
}

std::vector<Object*> Player::shownControls() const {
    auto objects = shown<Object>();
    std::erase_if(objects, [](Object* object) { return !object->isControl(); });
    return objects;
}

bool Player::sees(std::string_view text) const {
    return std::ranges::any_of(shownTexts(),
                               [&](const ui::Text* shown) { return shown->text.find(text) != std::string::npos; });
}

bool Player::seesPicture(std::string_view sprite) const {
    return std::ranges::any_of(shown<ui::Image>(), [&](const ui::Image* image) { return image->sprite == sprite; });
}

const Operation& Player::operationOf(Object& control) {
    return control.control().tap.run ? control.control().tap : control.control().press;
}

// Scrolls the control's list for the test and then puts it back, so asking leaves the view as it
// was. Only the centre of the control is tested, since that is where press taps.
bool Player::covered(Object& control) const {
    ui::ScrollList* list = platform::listAround(&control);
    const float offset = list ? list->offset() : 0;
    bringIntoView(control);
    const bool reached = Input::objectAt(scene(), control.screenBox().centre()) == &control;
    if (list) list->scrollTo(offset);
    return !reached;
}

Object* Player::reach(std::string_view operation, std::string_view argument) const {
    for (Object* control : shownControls()) {
        // The operation is compared first because covered moves a list. A covered match is passed
        // over, so a later control with the same operation can still serve.
        if (operationIn(*control, operation, argument) && !covered(*control)) return control;
    }
    return nullptr;
}

bool Player::canPress(std::string_view operation, std::string_view argument) {
    return reach(operation, argument) != nullptr;
}

Object& Player::scrollTo(std::string_view operation, std::string_view argument) {
    Object* control = reach(operation, argument);
    if (!control) {
        const bool there =
            std::ranges::any_of(shownControls(), [&](Object* c) { return operationIn(*c, operation, argument); });
        throw failure(there ? "something covers" : "no shown control runs", operation, argument);
    }
    bringIntoView(*control);
    return *control;
}

void Player::press(std::string_view operation, std::string_view argument) {
    tap(scrollTo(operation, argument).screenBox().centre());
}

void Player::run(std::string_view operation, std::string_view argument) {
    const Operation* found = nullptr;
    scene().forEachObject([&](Object& object) {
        if (!found) found = operationIn(object, operation, argument);
    });
    if (!found) throw failure("no control runs", operation, argument);
    // Called after the walk has ended, so an operation that changes the scene's objects cannot
    // disturb it. No pointer is involved, and a covered control runs as well.
    found->run();
    frames(1);
}

// At 0 seconds, as for a tap, wait adds no frame: down and up both reach the input before the
// single frame at the end.
void Player::hold(Vec2 at, double seconds) {
    engine.input().pointerDown(at);
    wait(seconds);
    engine.input().pointerUp(at);
    frames(1);
}

void Player::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 10;
    engine.input().pointerDown(from);
    for (int step = 1; step <= 2 * kSteps; ++step) {  // it rests at the end, so that a list does not glide on
        // Reaches 1 at step 10 and is capped there: from x 100 to 200, step 3 is at 130 and steps
        // 10 to 20 are all at 200.
        const float along = std::min(1.F, static_cast<float>(step) / kSteps);
        engine.input().pointerMove({std::lerp(from.x, to.x, along), std::lerp(from.y, to.y, along)});
        frames(1);
    }
    engine.input().pointerUp(to);
    frames(1);
}

void Player::type(std::string_view text) {
    const auto fields = shown<ui::InputField>();
    if (fields.empty()) throw std::runtime_error("no input field is shown");
    fields.back()->text.clear();
    fields.back()->type(text);
    frames(1);
}

void Player::key(platform::Key key) {
    engine.input().key(key);
    frames(1);
}

host::Renderer& Player::renderer() {
    if (!renderer_) renderer_ = std::make_unique<host::Renderer>();
    return *renderer_;
}

void Player::shot(const std::string& file) {
    renderer().draw(scene()).savePng(file);
}

}  // namespace player
