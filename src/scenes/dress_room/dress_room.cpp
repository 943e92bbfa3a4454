/*
 * Builds the dress room: a hero who previews what is worn, buttons for its motion and for taking
 * everything off, and four tabs over the shop panels. Taps change state through scripts, and the
 * gold rings find out by themselves, reading DataController or whether a panel is active. The hero
 * comes first because the outfits need it, and the panels exist before the tab script that takes
 * them.
 */
#include "scenes/dress_room/panels.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"
#include "wardrobe/accessory_shops.hpp"
#include "wardrobe/dress_room_tabs.hpp"
#include "wardrobe/preview_hero.hpp"

namespace scenes {
namespace {

using namespace kit;

/// Rings a button in gold for as long as it is the one chosen.
void markWhile(Button& choice, std::function<bool()> chosen) {
    // Uses the button's refresh for itself and replaces one set earlier.
    Object& ring = card(choice, choice.area(), plate::chosen);
    choice.refresh = [&ring, chosen = std::move(chosen)] { ring.setActive(chosen()); };
}

HeroFigure addPreview(Scene& scene) {
    HeroFigure figure = heroFigure(scene.screen(), {356, 604}, 1.25F);
    auto& preview = figure.root.attach<wardrobe::주인공코스튬>(
        {figure.arms, art::weapon, briefBurst("effects/sparkle", 130, 0.3F, {90, -110}), figure.layers});
    // Set after the script is attached, since the figure's events are passed on to it.
    figure.events->watch = [&preview] { preview.칼데이터(); };
    figure.events->fire = [&preview] { preview.fire(); };
    figure.root.onPress(OPERATION(preview, tap));

    auto& motions = scene.attach<wardrobe::모션선택스크립트>();
    Button& still = button(scene.screen(), {12, 448, 112, kTouch}, "기본모션", Look::quiet, "icons/skin");
    Button& hunting = button(scene.screen(), {12, 552, 112, kTouch}, "사냥모션", Look::quiet, "icons/hunt");
    still.onTap(OPERATION(motions, 기본모션));
    hunting.onTap(OPERATION(motions, 사냥모션));
    // Any value other than 1 counts as standing still, so one of the two buttons is ringed at a
    // time.
    markWhile(still, [] { return DataController.신자동사냥 != 1; });
    markWhile(hunting, [] { return DataController.신자동사냥 == 1; });

    auto& undress = scene.attach<wardrobe::전체장착해제스크립트>(figure.santa);
    button(scene.screen(), {12, 344, 112, kTouch}, "전체해제", Look::quiet, "icons/unequip")
        .onTap(OPERATION(undress, 전체장착해제));
    return figure;
}

void addTabs(Scene& scene, const wardrobe::코스튬메뉴스크립트::Wiring& panels) {
    auto& menu = scene.attach<wardrobe::코스튬메뉴스크립트>(panels);
    struct Tab {
        const char *caption, *icon;
        Object& panel;
        platform::Operation operation;
    };
    const Tab tabs[]{
        {"의상", "icons/santa", panels.산타판넬, OPERATION(menu, 산타버튼)},
        {"모자", "icons/hat", panels.모자판넬, OPERATION(menu, 모자버튼)},
        {"장갑", "icons/glove", panels.장갑판넬, OPERATION(menu, 장갑버튼)},
        {"꼬리", "icons/tail", panels.꼬리판넬, OPERATION(menu, 꼬리버튼)},
    };
    for (int place = 0; const Tab& tab : tabs) {
        Button& made =
            button(scene.screen(), cell({12, 662, 168, kTouch}, place++, 4), tab.caption, Look::quiet, tab.icon);
        made.onTap(tab.operation);
        // Binds to the panel itself and not to `tab`, whose array is gone once this function
        // returns.
        markWhile(made, [&panel = tab.panel] { return panel.active(); });
    }
}

}  // namespace

void buildDressRoom(Scene& scene) {
    using namespace dress_room;
    page(scene, "backdrops/wardrobe", "드레스룸");
    const HeroFigure hero = addPreview(scene);
    panel(scene.screen(), kPanel);
    // The panels are matched to the wiring by position: hats, gloves, tails, outfits. That is not
    // the order of the tabs on screen, which start with the outfits.
    addTabs(scene, {addHatShop(scene), addGloveShop(scene), addTailShop(scene), addOutfits(scene, hero)});
}

}  // namespace scenes
