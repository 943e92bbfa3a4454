/*
 * Lays out the village's information board and, below it, the doors to the other scenes. One main
 * script receives the texts that change and answers the taps on the doors. That sets the order of
 * building: the board and the dungeon button come first, because the script is given their labels,
 * and the remaining doors follow, because they need the script.
 */
#include "hub/main_script.hpp"
#include "scenes/hub/panels.hpp"

namespace scenes::village {

using namespace kit;

void addBoardAndDoors(Scene& scene, Object& information) {
    Object& board = card(information, {12, 760, 696, 116}, plate::panel);
    // Makes one of five counters side by side and returns its text, which the script below is
    // given.
    const auto potions = [&](int place, ui::Sprite icon) -> ui::Text& {
        return amount(board, cell({12, 58, 128, 48}, place, 5), std::move(icon));
    };
    Object& badge = card(information, {270, 340, 180, 52}, {color::ink, 26, 3, color::gold});
    picture(badge, {16, 5, 42, 42}, "icons/crown");
    label(badge, {62, 6, 102, 40}, "마스터", style::body.in(color::gold));

    Object& doors = panel(scene.screen(), {-10, 884, 740, 420});
    // Entering starts a long cooldown, so it stands aside from where a double tap on a dialog's button would land.
    Button& dungeon = cooldownButton(doors, cell({22, 140, 226, 104}, 2, 3, 9), "icons/experience_dungeon");
    auto& script = scene.attach<hub::메인스크립트>({
        .로딩이미지 = loadingCover(scene),
        .마스터칭호부족 = refusal("마스터 칭호가 필요합니다", "icons/crown"),
        .사냥터판넬 = offstage(scene),
        .정보창관련 = information,
        .마스터칭호 = badge,
        .attackadd22 = potions(0, "items/potion_attack"),
        .getgold22 = potions(1, "items/potion_gold"),
        .swordexp22 = potions(2, "items/potion_experience"),
        .보스처치텍스트메인 = potions(3, "items/potion_boss"),
        .적생성시간감소텍스트메인 = potions(4, "items/potion_spawn"),
        .레벨텍스트 = label(board, {22, 12, 220, 42}, "", style::heading.left()),
        .아이템적용중텍스트 = label(board, {250, 12, 220, 42}, "", style::note),
        .광고적용중텍스트 = label(board, {476, 12, 200, 42}, "", style::note.right()),
        .경험치던전시간 = *dungeon.caption,
        .버튼이미지 = dungeon,
    });
    // The button had to exist before the script, which takes its caption for the time, so its tap
    // is connected here.
    dungeon.onTap(OPERATION(script, 경험치던전버튼));

    struct Door {
        const char *caption, *icon;
        platform::Operation operation;
    };
    const Door growth[]{
        {"강화", "icons/upgrade", OPERATION(script, 강화버튼)},
        {"장비", "icons/equipment", OPERATION(script, 장비버튼)},
        {"유물", "icons/relic", OPERATION(script, 유물버튼)},
        {"환생", "icons/rebirth", OPERATION(script, 환생버튼)},
        {"펫", "icons/pet", OPERATION(script, 펫버튼)},
        {"의상", "icons/costume", OPERATION(script, 의상버튼)},
    };
    // The doors stand in the order of the table. Six of 111 with gaps of 6 reach from 22 to 718,
    // which leaves 22 free on the right of the 740 wide panel.
    for (int place = 0; const auto& [caption, icon, operation] : growth) {
        button(doors, cell({22, 16, 111, 116}, place++, 6, 6), caption, Look::quiet, icon).onTap(operation);
    }
    button(doors, cell({22, 140, 226, 104}, 0, 3, 9), "보스\n레이스", Look::quiet, "icons/boss_race")
        .onTap(OPERATION(script, 보스버튼));
    Button& hall = button(doors, cell({22, 140, 226, 104}, 1, 3, 9), "마스터\n던전", Look::quiet, "icons/master");
    hall.onTap(OPERATION(script, 마스터던전));
    // Without the master title the door is grey and carries a lock, but it still takes taps, and
    // the script has a refusal to show. The title is checked once, while the scene is built.
    if (data2.마스터칭호 < 1) {
        hall.color = hall.icon->color = Color::grey(0.6F);
        picture(hall, {62, 48, 42, 42}, "icons/lock");
    }
    button(doors, {22, 252, 226, 132}, "모드", Look::gem, "icons/map").onTap(OPERATION(script, 신사냥터버튼));
    // Spans the second and third columns of the row above: it starts at 22 + 226 + 9 = 257 and is
    // 2 * 226 + 9 = 461 wide.
    button(doors, {257, 252, 461, 132}, "사냥하기", Look::main, "icons/hunt").onTap(OPERATION(script, 사냥버튼));
}

}  // namespace scenes::village
