// Draws the contact sheets of docs/art with the game's own renderer.

#include <algorithm>

#include "bosses/hidden_stages.hpp"
#include "combat/skins.hpp"
#include "host/assets.hpp"
#include "host/command_line.hpp"
#include "platform/engine.hpp"
#include "player/player.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "scenes/kit/widgets.hpp"

namespace {

namespace fs = std::filesystem;
using platform::kScreen;
using Sprites = std::vector<ui::Sprite>;

constexpr int kSheetWidth = 1260;

/// Every picture of those folders, numbers in their natural order.
Sprites spritesIn(std::initializer_list<const char*> folders) {
    Sprites all;
    for (const char* folder : folders) {
        Sprites found;
        for (const auto& file : fs::directory_iterator(host::assetFolder() / "art" / folder)) {
            found.push_back(fmt::format("{}/{}", folder, file.path().stem().string()));
        }
        // Compares the part before the first digit, then the length, then the whole name, so
        // "icons/2" comes before "icons/10" (7 characters against 8). Directory iteration has no
        // set order, so the sort also keeps the sheets the same from run to run.
        std::ranges::sort(found, {}, [](const std::string& name) {
            return std::tuple(name.substr(0, name.find_first_of("0123456789")), name.size(), name);
        });
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

Rect place(int index, int count, int columns) {
    // Rounds up, so a part-filled last row still gets its space: 10 pictures in 4 columns make (10
    // + 3) / 4 = 3 rows. The count must be at least 1, or the height would be divided by 0.
    const int rows = (count + columns - 1) / columns;
    return kit::cell({0, 0, kScreen.w / static_cast<float>(columns), kScreen.h / static_cast<float>(rows)}, index,
                     columns, 0);
}

auto grid(const Sprites& sprites, int columns, Color tint = {}) {
    // Copies the list, because the one from spritesIn is a temporary that is gone before this
    // function is called.
    return [=](Object& sheet) {
        for (int index = 0; const ui::Sprite& sprite : sprites) {
            kit::picture(sheet, place(index++, static_cast<int>(sprites.size()), columns).inset(2), sprite).color =
                tint;
        }
    };
}

/// A hero of that skin with the weapon in hand, which it keeps for good.
kit::HeroFigure heroWith(Object& sheet, const Rect& cell, int skin, combat::Weapon weapon, float zoom) {
    // The figure takes its weapon from the saved game, not from an argument, so both levels are
    // written before it is built. With a sword the axe level is 0; with an axe the sword level is
    // 1.
    const bool axe = weapon.kind == combat::Weapon::Kind::axe;
    DataController.칼 = axe ? 1 : weapon.level;
    DataController.도끼 = axe ? weapon.level : 0;
    kit::HeroFigure hero = kit::heroFigure(sheet, {cell.x + std::min(cell.w * 0.4F, 60.F), cell.bottom() - 12}, zoom);
    showOnly(hero.skins, skin);
    // Takes each arm's refresh away and runs it one last time. The arm then shows the weapon just
    // stored and does not follow the saved game when the next hero changes it.
    for (const combat::SwingArm& arm : hero.arms) std::exchange(arm.무기.parent()->refresh, {})();
    return hero;
}

void dress(const kit::HeroFigure& hero, int colour) {
    for (const combat::CostumeLayer* layer :
         {&hero.layers.hat, &hero.layers.gloves, &hero.layers.tail, &hero.layers.horn, &hero.layers.devilTail}) {
        layer->show(colour);
    }
}

/// A column for each skin: bare, with each kind of accessory, with all of them.
void heroes(Object& sheet) {
    enum Row { bare, hat, gloves, tail, horn, devilTail, santa, everything, rows };
    for (int index = 0; index < rows * combat::kSkins; ++index) {
        const auto [row, skin] = std::div(index, combat::kSkins);
        const Rect cell = place(index, rows * combat::kSkins, combat::kSkins);
        // Spreads the weapons over the cells: the first 25 run from sword 1 to 1 + 24 * 29 / 24 =
        // 30, with cell 12 at 15, and the next 15 run up to axe kAxes at index 39, where (39 - 24)
        // / 15 is 1.
        const combat::Weapon weapon =
            index < 25 ? combat::Weapon{combat::Weapon::Kind::sword, 1 + index * 29 / 24}
                       : combat::Weapon{combat::Weapon::Kind::axe, (index - 24) * combat::kAxes / 15};
        const kit::HeroFigure hero = heroWith(sheet, cell, skin, weapon, 0.4F);
        // Colours count from 1, hence the 1 added after the remainder; the result stays within 1
        // to kColours.
        const int colour = 1 + (skin * 2 + row) % state::kColours;
        const auto wear = [&, row = row](Row kind, const combat::CostumeLayer& layer) {
            if (row == kind) layer.show(colour);
        };
        wear(hat, hero.layers.hat);
        wear(gloves, hero.layers.gloves);
        wear(tail, hero.layers.tail);
        wear(horn, hero.layers.horn);
        wear(devilTail, hero.layers.devilTail);
        if (row == everything) dress(hero, colour);
        hero.santa.setActive(row == santa || row == everything);
    }
}

/// Each skin in everything it can wear, with the last sword and then the last axe: at rest, then frozen at three
/// moments of the swing.
void swings(Object& sheet) {
    using combat::Weapon;
    // Entry 0.25 leads to a speed at which one frame covers a quarter of kSwingSeconds.
    constexpr float kMoments[]{0, 0.08F, 0.25F, 0.7F};  // of the swing; 0 is at rest
    constexpr int kColumns = std::size(kMoments), kRows = 2 * combat::kSkins;
    for (int index = 0; index < kColumns * kRows; ++index) {
        const auto [row, column] = std::div(index, kColumns);
        // Each skin takes two rows, sword then axe: row 5 is skin 2 with the axe.
        const auto [skin, axe] = std::div(row, 2);
        const Rect cell = place(index, kColumns * kRows, kColumns);
        const Weapon weapon =
            axe ? Weapon{Weapon::Kind::axe, combat::kAxes} : Weapon{Weapon::Kind::sword, combat::kSwords};
        const kit::HeroFigure hero = heroWith(sheet, cell, skin, weapon, 0.34F);
        dress(hero, 1 + (skin * 3 + axe * 5 + column) % state::kColours);
        hero.santa.setActive(axe == 1);
        // A single frame runs before the picture is taken: the speed puts the swing at its moment.
        if (kMoments[column] > 0)
            hero.arms.at(skin).requestSwing(kMoments[column] * kit::kSwingSeconds / platform::kFrameSeconds);
    }
}

/// The hidden dungeon's guardian at each of its stages, taken in turn, put together and tinted as the fight shows it.
void guardians(Object& sheet) {
    constexpr int kColumns = bosses::kHiddenGroupSize;
    bosses::HiddenBuild build = bosses::kFirstHiddenBuild;
    for (int stage = 1; stage <= bosses::kHiddenStages; ++stage) {
        const Rect cell = place(stage - 1, bosses::kHiddenStages, kColumns).inset(4);
        // A stage without a build of its own keeps the one before it, so the stages must be
        // visited in ascending order.
        build = bosses::hiddenBuild(stage).value_or(build);
        // All four pieces share one square, so they line up; its side is the cell's width,
        // whatever the cell's height.
        const Rect square = Rect::around(cell.centre(), cell.w, cell.w);
        using namespace kit::art;
        for (const auto& [sprite, tint] : {std::pair{hiddenArmRight(build.rightArm), build.tint},
                                           {hiddenBody(build.body), build.tint},
                                           {hiddenFigure(stage), Color{}},
                                           {hiddenArmLeft(build.leftArm), build.tint}}) {
            kit::picture(sheet, square, sprite).color = tint;
        }
    }
}

void drawSheets(const fs::path& folder) {
    const std::pair<const char*, std::function<void(Object&)>> sheets[]{
        {"monsters", grid(spritesIn({"monsters"}), 8)},
        {"silhouettes", grid(spritesIn({"monsters"}), 8, Color::grey(0))},
        {"weapons", grid(spritesIn({"weapons"}), 10)},
        {"heroes", heroes},
        {"swings", swings},
        {"pets", grid(spritesIn({"pets", "bosses", "raising", "hidden"}), 6)},
        {"guardians", guardians},
        {"backdrops", grid(spritesIn({"backdrops"}), 6)},
        {"icons", grid(spritesIn({"icons", "items", "effects", "title"}), 9)},
    };
    // Declared after the sheets, so it is destroyed first: its scenes refer to the fill functions
    // in that array.
    player::Player player;
    for (const auto& [name, fill] : sheets) {
        player.engine.addScene(
            name, [&fill = fill](Scene& scene) { fill(kit::card(scene.screen(), kScreen, {Color::hex(0x6B66A0)})); });
        player.open(name);
        player.renderer().draw(player.scene(), kSheetWidth).savePng(folder / fmt::format("{}.png", name));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = "docs/art";
    CLI::App command("Draws the contact sheets of the art", "sheets");
    command.add_option("FOLDER", folder, "Where they go")->capture_default_str();
    // Captured by reference, since the folder is known only once runProgram has parsed the
    // arguments.
    return host::runProgram(command, argc, argv, [&folder] {
        drawSheets(folder);
        return true;
    });
}
