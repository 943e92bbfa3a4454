/*
 * Builds the sheet on which the player picks a skin or puts on the Santa outfit. The skin tiles
 * come first, and their pictures and check marks are collected in skin order. The Santa card then
 * yields the model picture, which the Costumemenu needs together with those lists and the hero's
 * hop and flash. A tap on a tile runs that script and then Justcostume, both with the same skin
 * number.
 */
#include "wardrobe/outfits.hpp"

#include "platform/engine.hpp"
#include "scenes/dress_room/panels.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/buttons.hpp"
#include "scenes/kit/motion.hpp"
#include "wardrobe/skin_display.hpp"

namespace scenes::dress_room {
namespace {

using namespace kit;
using platform::Animator;

// Position 0 names skin 1, so the order must match art::skin. An entry left out at the end would
// be a null pointer, not a build error.
constexpr std::array<const char*, combat::kSkins> kSkinNames{"여우", "토끼", "판다", "늑대", "아기 용"};

/// Returns the picture that models the outfit; it still needs a skin.
ui::Image& addSanta(Object& box, Object& outfit) {
    Object& frame = card(box, {14, 14, 196, 196}, {color::secondary, 16});
    ui::Image& model = picture(frame, {-22, -32, 240, 240}, {});
    picture(model, model.area(), "hero/santa");
    label(box, {228, 18, 240, 44}, "산타 의상", style::heading.left());
    label(box, {228, 66, 240, 32}, "항상 적용되는 보너스", style::note.left());
    ui::Text& bonuses = label(box, {228, 102, 240, 104}, "", style::body.left());
    // The label is captured by reference and the bonuses are read again at each refresh, so
    // changed data shows without rebuilding the card.
    bonuses.refresh = [&bonuses] {
        const auto& data = data코스튬script;
        bonuses.text =
            fmt::format("데미지 X{}\n칼경험치 X{}\n공격속도 +{}", data.산타데미지, data.산타경험치, data.산타공격속도);
    };

    // Both buttons take this one rectangle and overlap while both are active, which is why the
    // script is handed the pair.
    const Rect place{476, 104, 182, 104};
    Object& wear = button(box, place, "입기", Look::main, "icons/santa");
    Object& takeOff = button(box, place, "벗기", Look::quiet, "icons/unequip");
    auto& santa = box.scene().attach<wardrobe::산타코스튬>({outfit, wear, takeOff});
    wear.onTap(OPERATION(santa, 산타장착));
    takeOff.onTap(OPERATION(santa, 산타벗기));
    return model;
}

Animator& addHop(Object& hero) {
    auto& hop = hero.attach<Animator>(Animator::Clip{.trigger = "open", .seconds = 0.35F});
    // The height follows the animator's position in its clip and ignores the age passed in, so the
    // hop is tied to the "open" trigger.
    hero.motion = [&hop](platform::Pose& pose, float) { pose.offset.y = -36 * motion::wave(hop.normalisedTime(), 2); };
    return hop;
}

Object& addFlash(Object& hero) {
    Object& flash = picture(hero, hero.area(), "effects/sparkle");
    flash.motion = motion::burst(0.4F);
    flash.hide();
    return flash;
}

}  // namespace

Object& addOutfits(Scene& scene, const HeroFigure& hero) {
    Object& sheet = scene.screen().add(kPanel);
    sheet.motion = motion::easeIn();
    label(sheet, {22, 10, 300, 42}, "스킨", style::heading.sized(26).left());
    Objects tiles, checks;
    std::vector<ui::Sprite> pictures;
    for (int index = 0; index < combat::kSkins; ++index) {
        Object& tile = tiles.emplace_back(card(sheet, cell({11, 58, 130, 200}, index, 5, 6)));
        makePressable(tile);
        card(tile, {7, 7, 116, 144}, {color::secondary, 14});
        // The tile and the menu script get the same sprite; skins count from 1, so index 0 takes
        // art::skin(1).
        picture(tile, {-23, -18, 176, 176}, pictures.emplace_back(art::skin(index + 1)));
        label(tile, {4, 154, 122, 36}, kSkinNames.at(index));
        picture(checks.emplace_back(card(tile, tile.area(), plate::chosen)), {86, 4, 42, 42}, "icons/check");
    }
    ui::Image& model = addSanta(card(sheet, {11, 270, 674, 226}), hero.santa);

    auto& display = hero.root.attach<wardrobe::Justcostume>(hero.skins);
    auto& menu = scene.attach<wardrobe::Costumemenu>({checks, model, pictures, addHop(hero.root), addFlash(hero.root)});
    const auto wear = [&display](wardrobe::Costumemenu& chooser, int skin) {
        chooser.Equipopen(skin);
        display.Costest(skin);
    };
    // The counter runs beside the tiles and is passed before it is raised: the first tile gets 1,
    // the second 2, in step with the pictures above.
    for (int skin = 1; Object & tile : tiles) tile.onTap(platform::makeOperation(menu, "Equipopen", wear, skin++));
    if (scene.engine().developer) {
        button(sheet, {487, 274, 182, kTouch}, "+1", Look::quiet, "icons/developer").onTap(OPERATION(menu, Santa));
    }
    return sheet;
}

}  // namespace scenes::dress_room
