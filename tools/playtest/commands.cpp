/*
 * Turns one line of a script into calls on a Player and a JSON answer. The first word picks a
 * handler from a table; the handler takes its own arguments from the same shrinking text, in
 * order, and may add to the answer. A handler fails by throwing, and the single catch in answer
 * turns that into the error member. The scene's name is filled in last, whether or not the command
 * succeeded.
 */
#include "playtest/commands.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/text.hpp"
#include "player/audit.hpp"
#include "player/saves.hpp"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;
using player::Player;

/// The words that follow a command.
class Words {
public:
    explicit Words(std::string_view line) : rest_(platform::trimmed(line)) {}

    std::string_view word() {
        if (rest_.empty()) throw std::runtime_error("an argument is missing");
        const std::string_view first = rest_.substr(0, rest_.find_first_of(" \t"));
        // Trimmed again each time, so an empty rest means that no word is left: "press buy 3"
        // gives "press" and leaves "buy 3".
        rest_ = platform::trimmed(rest_.substr(first.size()));
        return first;
    }
    float amount() {
        const std::string_view text = word();
        const auto value = number::parseFloat(text);
        if (!value || std::abs(*value) > 1e9F)
            throw std::runtime_error(fmt::format("\"{}\" is no usable number", text));
        return *value;
    }
    // Braces fix the order of evaluation, so x is read before y; the parentheses of a function
    // call would not.
    Vec2 point() { return {amount(), amount()}; }
    state::Property& property() {
        const std::string_view key = word();
        state::Property* found = state::Property::withKey(key);
        if (!found) throw std::runtime_error(fmt::format("no saved property has the key \"{}\"", key));
        return *found;
    }
    /// All that is left, which may be nothing.
    std::string_view rest() const { return rest_; }

private:
    // A view into the caller's line, which must stay alive while words taken from it are in use.
    std::string_view rest_;
};

struct Call {
    Player& player;
    Words words;
    Json& answer;

    // Takes one word and returns the value paired with it; the name must match exactly. The
    // commands themselves are looked up this way too, with functions as the values.
    template <class T>
    T oneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string_view given = words.word();
        for (const auto& [name, value] : choices) {
            if (name == given) return value;
        }
        throw std::runtime_error(fmt::format("\"{}\" is not known here", given));
    }
};

Json boxOf(const Rect& box) {
    return {std::lround(box.x), std::lround(box.y), std::lround(box.w), std::lround(box.h)};
}

void look(Call& call) {
    Json& texts = call.answer["texts"] = Json::array();
    for (const ui::Text* text : call.player.shownTexts()) {
        const host::TextLayout layout = call.player.renderer().font().layOut(*text);
        texts.push_back({{"text", text->text},
                         {"box", boxOf(host::Renderer::lettersOf(*text, layout))},
                         {"size", std::lround(layout.size)}});
    }
    // An ordered_json object keeps its members in a vector, so adding "controls" may move "texts";
    // the reference taken above is not used after this.
    Json& controls = call.answer["controls"] = Json::array();
    for (Object* control : call.player.shownControls()) {
        const platform::Operation& operation = Player::operationOf(*control);
        controls.push_back({{"runs", operation.name},
                            {"arg", operation.argument},
                            {"box", boxOf(control->screenBox())},
                            {"covered", call.player.covered(*control)}});
    }
}

void set(Call& call) {
    state::Property& property = call.words.property();
    if (!property.setText(call.words.rest()))
        throw std::runtime_error(fmt::format("{} cannot hold \"{}\"", property.key(), call.words.rest()));
}

void expect(Call& call) {
    const state::Property& property = call.words.property();
    using Type = state::Property::Type;
    // Real values are compared as floating-point numbers, so 1.50 equals 1.5, and the others as
    // BigInt, so that whole numbers beyond 64 bits stay exact.
    const bool real = property.type() == Type::real || property.type() == Type::realText;
    const std::string_view wanted = call.words.rest();
    const bool same = real ? number::parseFloat(wanted) == number::parseFloat(property.text())
                           : BigInt::parse(wanted) == BigInt::parse(property.text());
    if (!same) throw std::runtime_error(fmt::format("{} is {}, not {}", property.key(), property.text(), wanted));
}

/// For amounts that a stretch of play raises by no fixed count, such as kills.
void expectAbove(Call& call) {
    const state::Property& property = call.words.property();
    using Type = state::Property::Type;
    const std::string_view floor = call.words.rest();
    // Generic, because the two parsers return different types. A floor that cannot be read throws,
    // whereas a property that cannot be read counts as not above. The comparison is strict: 5 is
    // not above 5.
    const auto above = [&](auto parse) {
        const auto value = parse(property.text());
        const auto least = parse(floor);
        if (!least) throw std::runtime_error(fmt::format("\"{}\" is no number for {}", floor, property.key()));
        return value && *value > *least;
    };
    const bool real = property.type() == Type::real || property.type() == Type::realText;
    if (!(real ? above(number::parseFloat) : above(BigInt::parse)))
        throw std::runtime_error(fmt::format("{} is {}, not above {}", property.key(), property.text(), floor));
}

void expectText(Call& call) {
    if (!call.player.sees(call.words.rest()))
        throw std::runtime_error(fmt::format("no shown text contains \"{}\"", call.words.rest()));
}

void audit(Call& call) {
    const std::string faults = player::auditScreen(call.player);
    if (!faults.empty()) throw std::runtime_error(faults);
}

void advert(Call& call) {
    using enum player::ScriptedAdverts::Ending;
    // The adverts look at this setting as they load, show and finish, so it holds for each advert
    // until the next such command.
    call.player.adverts.ending = call.oneOf<player::ScriptedAdverts::Ending>(
        {{"completed", completed}, {"skipped", skipped}, {"load-fails", loadFails}, {"show-fails", showFails}});
}

template <void (Player::*Use)(std::string_view, std::string_view)>
void useControl(Call& call) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // unspecified. The rest may contain spaces.
    const std::string_view operation = call.words.word();
    (call.player.*Use)(operation, call.words.rest());
}

void hold(Call& call) {
    const Vec2 at = call.words.point();
    call.player.hold(at, call.words.amount());
}

void drag(Call& call) {
    const Vec2 from = call.words.point();
    call.player.drag(from, call.words.point());
}

void carryOut(Call& call) {
    call.oneOf<void (*)(Call&)>({
        {"scene", [](Call& c) { c.player.open(c.words.word()); }},
        {"frames", [](Call& c) { c.player.frames(number::truncated(c.words.amount())); }},
        {"wait", [](Call& c) { c.player.wait(c.words.amount()); }},
        {"press", useControl<&Player::press>},
        {"run", useControl<&Player::run>},
        {"tap", [](Call& c) { c.player.tap(c.words.point()); }},
        {"hold", hold},
        {"drag", drag},
        {"type", [](Call& c) { c.player.type(c.words.rest()); }},
        {"key",
         [](Call& c) {
             c.player.key(c.oneOf<platform::Key>({{"space", platform::Key::space}}));
         }},
        {"set", set},
        {"get", [](Call& c) { c.answer["value"] = c.words.property().text(); }},
        {"expect", expect},
        {"expect-above", expectAbove},
        {"expect-text", expectText},
        {"look", look},
        {"advert", advert},
        {"shot", [](Call& c) { c.player.shot(std::string(c.words.rest())); }},
        {"audit", audit},
        {"prepare",
         [](Call& c) {
             c.oneOf<void (*)()>({{"late", player::prepareLateGame}, {"busiest", player::prepareBusiestHunt}})();
         }},
    })(call);
}

}  // namespace

Answer answer(Player& player, std::string_view line) {
    // Put in now so that it comes first in the answer, as ordered_json keeps the order of
    // insertion; the value follows after the command, which may change the scene.
    Json json{{"scene", ""}};
    std::string error;
    try {
        Call call{player, Words(line), json};
        carryOut(call);
    } catch (const std::exception& failure) {
        json["error"] = error = failure.what();
    }
    json["scene"] = player.scene().name();
    // Indent -1 keeps it on one line, and text that is not valid UTF-8 is replaced rather than
    // making dump throw outside the try block.
    return {json.dump(-1, ' ', false, Json::error_handler_t::replace), error};
}

}  // namespace playtest
