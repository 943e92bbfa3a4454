/*
 * Searches each scene for its panels by pressing controls and audits the screens that come up,
 * once with a fresh save and once with a late one; a second case audits the busiest hunt frame by
 * frame. The search goes depth first. Each visit replays its whole route from a restart, so
 * nothing an earlier branch changed carries over, and a set of screen likenesses keeps it from
 * auditing look-alikes twice.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "support/game_test.hpp"

namespace {

std::string withoutNumbers(std::string text) {
    std::erase_if(text, [](unsigned char letter) { return std::isdigit(letter) || letter == ','; });
    return text;
}

/// Finds the panels, tabs and dialogs of a scene by pressing what is there, and audits each.
class Screens : public DeveloperTest, public testing::WithParamInterface<bool> {
protected:
    using Press = std::pair<std::string, std::string>;  // an operation and its argument
    using Route = std::vector<Press>;

    // `before` holds the controls of the screen one press earlier. They are skipped here because
    // that screen tries them itself, which leaves the ones the last press brought up.
    void explore(const std::string& sceneName, const Route& route = {}, const std::set<Press>& before = {}) {
        constexpr std::size_t kDepth = 2;
        if (!follow(sceneName, route)) return;
        const std::set<Press> controls = sampleControls();
        // A likeness met before ends the branch ahead of the audit, which keeps the number of
        // replays down.
        if (!seen_.insert(sceneName + likeness(controls)).second) return;

        if (route.empty()) renderer().draw(scene());
        if (const std::string faults = player::auditScreen(*this); !faults.empty())
            ADD_FAILURE() << fmt::format("{} after {}:\n{}", sceneName, route, faults);
        if (route.size() == kDepth) return;
        for (const Press& control : controls) {
            if (before.contains(control)) continue;
            Route longer = route;
            longer.push_back(control);
            explore(sceneName, longer, controls);
        }
    }

    std::size_t screensSeen() const { return seen_.size(); }

private:
    /// Plays the route from the start. False if it leads out of the scene.
    bool follow(const std::string& sceneName, const Route& route) {
        restart();
        platform::store().deleteAll();
        if (GetParam()) player::prepareLateGame();
        // Seeded again for each replay, so that the same route leads to the same screen.
        engine.random() = platform::Random(1);
        open(sceneName);
        wait(0.5);
        for (const auto& [operation, argument] : route) {
            press(operation, argument);
            wait(0.5);
            if (scene().name() != sceneName) return false;
        }
        return true;
    }

    /// What a finger can reach: of many controls that differ only by a number, the first and the last.
    std::set<Press> sampleControls() {
        std::map<std::string, std::vector<Object*>> families;
        for (Object* control : shownControls())
            families[withoutNumbers(operationOf(*control).name + operationOf(*control).argument)].push_back(control);
        std::set<Press> sample;
        for (auto& [name, family] : families) {
            // Families of two or three stay whole; from four on, only the two ends are kept.
            if (family.size() > 3) family = {family.front(), family.back()};
            for (Object* control : family) {
                if (!covered(*control)) sample.emplace(operationOf(*control).name, operationOf(*control).argument);
            }
        }
        return sample;
    }

    /// The same for two screens that differ only in their numbers.
    std::string likeness(const std::set<Press>& controls) const {
        std::set<std::string> words;
        for (const auto& [operation, argument] : controls) words.insert(operation + argument);
        for (const ui::Text* text : shownTexts()) words.insert(withoutNumbers(text->text));
        std::string all;
        for (const std::string& word : words) all += word + '\n';
        return all;
    }

    std::set<std::string> seen_;
};

TEST_P(Screens, EveryPanelWithinTwoPressesPassesTheAudit) {
    for (const auto& [name, build] : engine.scenes()) explore(name);
    // Guards the search itself: should presses stop opening panels, there would be less to audit
    // and the case would pass unnoticed.
    EXPECT_GT(screensSeen(), 5 * engine.scenes().size()) << "the search no longer finds the panels";
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::Bool(), [](const auto& late) { return late.param ? "late" : "fresh"; });

using BusyScreen = GameTest;

TEST_F(BusyScreen, PassesTheAuditInEveryFrame) {
    player::prepareBusiestHunt();
    open("사냥터");
    for (int frame = 0; frame < 180; ++frame) {
        frames(1);
        ASSERT_EQ(player::auditScreen(*this), "") << "frame " << frame;
    }
}

}  // namespace
