// Draws the contact sheets of docs/art with the game's own renderer.

#include <algorithm>

#include "combat/skins.hpp"
#include "host/assets.hpp"
#include "host/command_line.hpp"
#include "player/player.hpp"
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
        std::ranges::sort(found, {}, [](const std::string& name) {
            return std::tuple(name.substr(0, name.find_first_of("0123456789")), name.size(), name);
        });
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

Rect place(int index, int count, int columns) {
    const int rows = (count + columns - 1) / columns;
    return kit::cell({0, 0, kScreen.w / static_cast<float>(columns), kScreen.h / static_cast<float>(rows)}, index,
                     columns, 0);
}

auto grid(Sprites sprites, int columns, Color tint = {}) {
    return [=](Object& sheet) {
        for (int index = 0; const ui::Sprite& sprite : sprites) {
            kit::picture(sheet, place(index++, static_cast<int>(sprites.size()), columns).inset(2), sprite).color =
                tint;
        }
    };
}

/// A column for each skin: bare, with each kind of accessory, with all of them, and in the swing.
void heroes(Object& sheet) {
    enum Row { bare, hat, gloves, tail, horn, devilTail, santa, everything, swinging, rows };
    for (int index = 0; index < rows * combat::kSkins; ++index) {
        const auto [row, skin] = std::div(index, combat::kSkins);
        const Rect cell = place(index, rows * combat::kSkins, combat::kSkins);
        DataController.칼 = 1 + index * 29 / 24;
        DataController.도끼 = index < 25 ? 0 : (index - 24) * 2;
        const kit::HeroFigure hero = kit::heroFigure(sheet, {cell.x + 60, cell.bottom() - 12}, 0.38F);
        showOnly(hero.skins, skin);
        // Each figure keeps the weapon that it was made with.
        for (const combat::SwingArm& arm : hero.arms) std::exchange(arm.무기.parent()->refresh, {})();

        const int colour = 1 + (skin * 2 + row) % state::kColours;
        const auto dress = [&, row = row](Row kind, const combat::CostumeLayer& layer) {
            if (row == kind || row >= everything) layer.show(colour);
        };
        dress(hat, hero.layers.hat);
        dress(gloves, hero.layers.gloves);
        dress(tail, hero.layers.tail);
        dress(horn, hero.layers.horn);
        dress(devilTail, hero.layers.devilTail);
        hero.santa.setActive(row == santa || row == everything);
        if (row == swinging) hero.arms.at(skin).requestSwing(1 + 6 * static_cast<float>(skin * skin) / 2);
    }
}

void drawSheets(const fs::path& folder) {
    const std::pair<const char*, std::function<void(Object&)>> sheets[]{
        {"monsters", grid(spritesIn({"monsters"}), 8)},
        {"silhouettes", grid(spritesIn({"monsters"}), 8, Color::grey(0))},
        {"weapons", grid(spritesIn({"weapons"}), 10)},
        {"heroes", heroes},
        {"pets", grid(spritesIn({"pets", "bosses", "raising", "hidden"}), 6)},
        {"backdrops", grid(spritesIn({"backdrops"}), 6)},
        {"icons", grid(spritesIn({"icons", "items", "effects"}), 9)},
    };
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
    return host::runProgram(command, argc, argv, [&folder] {
        drawSheets(folder);
        return true;
    });
}
