/*
 * Drives a game with random input and throws when it breaks a rule. visit opens a scene, calls act
 * the given number of times with a check of the purses after each, and then presses its way back
 * to the hub. A nonsense save skips that check, since it may start with negative amounts. The
 * choices in play come from random_, which shares its seed with the game and with the filling of a
 * nonsense save.
 */
#include "monkey/monkey.hpp"

#include <algorithm>

#include "player/saves.hpp"

namespace monkey {
namespace {

using player::Player;

constexpr int kDrawnWidth = 180;
constexpr int kMostStepsHome = 400;

const auto& pick(platform::Random& random, const auto& choices) {
    return choices[random.between(0, static_cast<int>(std::size(choices)) - 1)];
}

/// Every property at one of its extremes; with each seed a different share keeps its default.
void writeNonsense(platform::Random& random) {
    const char* const extremes[]{"0",
                                 "1",
                                 "-1",
                                 "2",
                                 "11",
                                 "99",
                                 "400",
                                 "2147483647",
                                 "-2147483648",
                                 "2000000000",
                                 "9223372036854775807",
                                 "-9223372036854775808",
                                 "3e38",
                                 "-3e38",
                                 "1e-30",
                                 "1234567890123456789012345678901234567890123456789012345678901234567890",
                                 "-99999999999999999999999999999999"};
    // The percentage of properties to overwrite: at 40, draws of 41 to 100 are skipped, and at 100
    // none is.
    const int share = pick(random, std::array{10, 40, 100});
    // A property may refuse a value, and then another is drawn. Each property must accept at least
    // one of the extremes, or the inner loop would not end.
    for (state::Property* property : state::Property::all()) {
        if (random.between(1, 100) > share) continue;
        while (!property->setText(pick(random, extremes))) continue;
    }
}

// Hands the seed back so that it can run inside the initialiser of random_. That member is
// declared before player_, so the saved game is in place before the player is built; swapping the
// two would break this.
std::uint64_t prepare(std::uint64_t seed, Save save) {
    platform::store().deleteAll();
    platform::Random random(seed);
    if (save == Save::late) player::prepareLateGame();
    if (save == Save::nonsense) writeNonsense(random);
    return seed;
}

// Looks at direct children only; an icon nested deeper is not found.
bool showsIcon(const Object& control, std::string_view sprite) {
    return std::ranges::any_of(control.children(), [&](const auto& child) {
        const auto* image = dynamic_cast<const ui::Image*>(child.get());
        return image && image->sprite == sprite;
    });
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, Save save)
    : save_(save), random_(prepare(seed, save)), player_(seed, save == Save::nonsense) {}

std::vector<std::string> Monkey::scenes() const {
    std::vector<std::string> names;
    for (const auto& [name, build] : player_.engine.scenes()) {
        // These two scenes are visited only with the developer's controls.
        if (player_.engine.developer || (name != "2" && name != "시험장")) names.push_back(name);
    }
    return names;
}

void Monkey::visit(const std::string& sceneName, int inputs) {
    player_.open(sceneName);
    for (int input = 0; input < inputs; ++input) {
        act();
        if (save_ != Save::nonsense) checkPurses();
    }
    returnToHub();
}

void Monkey::act() {
    // The bounds below are cumulative: a roll of 75 is past 62 and 72 and so drags, as do all from
    // 73 to 77.
    const int roll = random_.between(1, 100);
    if (roll <= 62) {
        if (Object* control = anyControl()) tapOn(*control);
    } else if (roll <= 72) {
        player_.tap(anywhere());
    } else if (roll <= 77) {
        // Drawn in a statement of its own, because the order in which function arguments are
        // evaluated is unspecified and the two ends could trade places.
        const Vec2 from = anywhere();
        player_.drag(from, anywhere());
    } else if (roll <= 80) {
        player_.hold(anywhere(), 0.3);
    } else if (roll <= 82) {
        // The roll doubles as the direction: 81 gives +900 and 82 gives -900.
        player_.engine.input().wheel(anywhere(), 900 * static_cast<float>(roll % 2 * 2 - 1));
    } else if (roll <= 86) {
        typeSomething();
    } else if (roll <= 89) {
        player_.adverts.ending = static_cast<player::ScriptedAdverts::Ending>(random_.between(0, 3));
    } else if (roll == 90) {
        player_.renderer().draw(player_.scene(), kDrawnWidth);
    } else {
        // Rolls of 91 to 99 let up to 60 frames pass; 100 allows up to 1200, for things that take
        // long to happen.
        player_.frames(random_.between(1, roll == 100 ? 1200 : 60));
    }
}

Vec2 Monkey::anywhere() {
    return {random_.uniform(-20, 740), random_.uniform(-20, 1300)};
}

Object* Monkey::anyControl() {
    const std::vector<Object*> controls = player_.shownControls();
    // A covered control, or a way out that loses its draw, costs an attempt. After twelve the
    // result is null, and the caller goes without a tap.
    for (int attempt = 0; attempt < 12 && !controls.empty(); ++attempt) {
        Object* control = pick(random_, controls);
        // Ways out are taken now and then only, so that a visit gets into its scene.
        const bool leaves =
            showsIcon(*control, "icons/back") || showsIcon(*control, "icons/home") || showsIcon(*control, "icons/map");
        if (!player_.covered(*control) && (!leaves || random_.between(1, 8) == 1)) return control;
    }
    return nullptr;
}

void Monkey::tapOn(Object& control) {
    if (auto* list = platform::listAround(&control)) list->reveal(control);
    // Read only after the list has been scrolled, since that can move the control.
    const Vec2 at = control.screenBox().centre();
    if (random_.between(1, 10) == 1) {  // twice in one frame
        player_.engine.input().pointerDown(at);
        player_.engine.input().pointerUp(at);
    }
    player_.tap(at);
}

void Monkey::typeSomething() {
    std::string text;
    // Steps of 3 keep the text to 67 characters at most, and a length of 0 leaves it empty. The
    // bytes cover the full range, so the text is often not valid UTF-8.
    for (int length = random_.between(0, 200); length > 0; length -= 3)
        text += static_cast<char>(random_.between(0, 255));
    platform::Input& input = player_.engine.input();
    // Comes before the typing, so that text arrives while a composition is under way.
    input.compose("ㅋ");
    input.type(random_.between(0, 1) == 0 ? text : "꼬마 칼잡이");
    // With the developer's controls, the space key would write a screenshot.
    player_.key(player_.engine.developer || random_.between(0, 1) == 0 ? platform::Key::backspace
                                                                       : platform::Key::space);
}

void Monkey::checkPurses() const {
    auto& data = DataController;
    std::vector<const Saved<BigInt>*> purses{&data.gold,
                                             &data.gold2,
                                             &data.보석,
                                             &data.환생보석,
                                             &data.보스티켓,
                                             &data.의상조각,
                                             &data.신보스처치수,
                                             &data.보스처치물약,
                                             &data.적생성딜레이감소물약,
                                             &data.공격력증가물약,
                                             &data.골드획득증가물약,
                                             &data.칼경험치획득증가물약,
                                             &data히든던전.히든보조조각,
                                             &data히든던전.히든강화권};
    // The boss objects are purses too, one for each element.
    for (const auto& object : data.보스오브젝트) purses.push_back(&object);
    for (const auto* purse : purses) {
        // Zero is allowed. The first purse below it ends the run, with its key, amount and scene
        // in the message.
        if (*purse < 0)
            throw std::runtime_error(fmt::format("{} went to {} in {}", purse->key(), *purse, player_.scene().name()));
    }
}

/// What a player who wants to leave would press.
Object* Monkey::wayOut() {
    const std::vector<Object*> controls = player_.shownControls();
    // The icon is the outer loop, so a home control anywhere wins over back, and back over close,
    // whatever the order of the controls.
    for (const char* icon : {"icons/home", "icons/back", "icons/close"}) {
        for (Object* control : controls) {
            if (showsIcon(*control, icon) && !player_.covered(*control)) return control;
        }
    }
    // With no marked way out, a random control may still lead on. This can be null, and then
    // returnToHub just waits and looks again.
    return anyControl();
}

void Monkey::returnToHub() {
    for (int step = 0; player_.scene().name() != "main"; ++step) {
        // Allows 400 steps of 0.6 seconds, about 240 seconds of waiting, before the scene counts
        // as a dead end.
        if (step == kMostStepsHome) throw std::runtime_error("no way back to the hub from " + player_.scene().name());
        // The developer's pause outlives its scene on purpose, and would hold up the title's start.
        if (player_.engine.developer && !player_.adverts.playing()) player_.engine.timeScale = 1;
        if (Object* control = wayOut()) tapOn(*control);
        // Gives the tap time to take effect before the scene is looked at again.
        player_.wait(0.6);
    }
}

}  // namespace monkey
