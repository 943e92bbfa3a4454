/*
 * Assembles the forge scene from a page, three tabs that share one area, and the guide. The tab
 * bar comes first, so its script starts before those of the tabs. The tabs follow, since the
 * damage recompute needs the rows they return, and its script is attached after theirs.
 */
#include "growth/upgrade_displays.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"
#include "scenes/upgrades/first_tier.hpp"
#include "scenes/upgrades/guide.hpp"
#include "scenes/upgrades/higher_tiers.hpp"

namespace scenes {
namespace {

using namespace kit;

constexpr Rect kTabBody{12, 332, 696, 936};

void addTabBar(Scene& scene, const Objects& tabs) {
    constexpr std::array kIcons{"icons/upgrade", "icons/tier_2", "icons/tier_3"};
    std::array<ui::Image*, kIcons.size()> handles{};
    for (int place = 0; Object & tab : tabs) {
        Button& handle = button(scene.screen(), cell({12, 228, 228, kTouch}, place, 3, 6),
                                fmt::format("{}차", place + 1), Look::quiet, kIcons.at(place));
        handle.refresh = [&handle, &tab] { handle.plate->outlineColor = tab.active() ? color::gold : color::ink; };
        tab.motion = motion::easeIn();
        handles.at(place++) = &handle;
    }
    auto& script = scene.attach<growth::강화버튼>({tabs, handles});
    for (int tier = 1; ui::Image * handle : handles) {
        // The operation copies tier, so the three handles keep 1, 2 and 3 after the loop has moved
        // on.
        handle->onTap({fmt::format("강화버튼.강화{}", tier), [&script, tier] { script.강화(tier); }});
        ++tier;
    }
}

}  // namespace

void buildUpgrades(Scene& scene) {
    ui::Text& title = page(scene, "backdrops/forge", "강화");
    const Objects tabs{panel(scene.screen(), kTabBody), scene.screen().add(kTabBody), scene.screen().add(kTabBody)};
    addTabBar(scene, tabs);
    const FirstTier first = addFirstTier(tabs.at(0), title);
    const combat::newdamage::Row second = addSecondTier(tabs.at(1));
    addThirdTier(tabs.at(2));
    // Double chance stands before critical chance, the reverse of their places in the tab but the
    // same as in the third tier's conditions.
    scene.attach<combat::newdamage>(
        {{first.damage, first.criticalDamage, first.doubleDamage, second, first.doubleChance, first.criticalChance},
         first.heading});
    addGuide(scene);
}

}  // namespace scenes
