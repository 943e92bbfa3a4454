/*
 * Adds the pet page's ways out: a strip of seven doors at the bottom, a dungeon button with a
 * cooldown and a hunting dialog. Their taps all go to one script, so the dialog and the dungeon
 * button are made before it and the other controls after it.
 */
#include "scenes/kit/dialogs.hpp"
#include "scenes/pets/panels.hpp"
#include "wardrobe/pet_navigation.hpp"

namespace scenes::pets {

using namespace kit;

void addNavigation(Scene& scene) {
    Object& screen = scene.screen();
    const Dialog hunt = dialog(scene, "사냥하기", 136);
    Button& dungeon = cooldownButton(screen, {578, 124, 130, kTouch});
    dungeon.caption->size = 24;
    // The script gets the dungeon button together with its caption, so it can change the text as
    // well as the button.
    auto& bar = scene.attach<wardrobe::펫판넬>({hunt.root, *dungeon.caption, dungeon});
    dungeon.onTap(OPERATION(bar, 경험치던전));

    struct Door {
        const char *caption, *icon;
        platform::Operation operation;
    };
    const Door doors[]{
        {"마을", "icons/home", OPERATION(bar, 돌아가기)},  {"강화", "icons/upgrade", OPERATION(bar, 강화)},
        {"장비", "icons/equipment", OPERATION(bar, 장비)}, {"유물", "icons/relic", OPERATION(bar, 유물)},
        {"환생", "icons/rebirth", OPERATION(bar, 환생)},   {"의상", "icons/costume", OPERATION(bar, 의상)},
        {"보스", "icons/boss_race", OPERATION(bar, 보스)},
    };
    const Rect first{12, 8, kTouch, kTouch};
    Object& strip = panel(screen, {0, 1170, 720, 110}, {color::panel});
    // The strip has seven columns for exactly seven doors; an eighth would begin a second row.
    for (int place = 0; const auto& [caption, icon, operation] : doors)
        button(strip, cell(first, place++, 7, 4), caption, Look::quiet, icon).onTap(operation);

    button(screen, {388, 228, 320, kTouch}, "사냥하기", Look::main, "icons/hunt").onTap(OPERATION(bar, 사냥하기));
    // The close button and the hunt button on the page call the same operation. Setting off is a
    // different one, on the door inside the dialog.
    hunt.close.onTap(OPERATION(bar, 사냥하기));
    doorButton(hunt.body, {0, 0, 640, 136}, "icons/map", "사냥터 선택", "펫과 함께 사냥을 떠납니다")
        .onTap(OPERATION(bar, 진짜사냥하기));
}

}  // namespace scenes::pets
