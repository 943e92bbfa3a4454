/*
 * Stacks the mode menu's doors in one column and connects them in two ways. The first four run
 * operations of the menu script, which can refuse an entry or show the loading cover; the last
 * three lead straight to a named scene. The script needs the experience dungeon's door, so those
 * four are built first and get their taps after it is attached.
 */
#include "hub/mode_menu.hpp"

#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"

namespace scenes {

using namespace kit;

void buildModeMenu(Scene& scene) {
    page(scene, "backdrops/map", "모드 선택");
    int doors = 0;
    // A door takes the next free row when it is made, so the order of the calls is the order on
    // the page. Rows are 148 units apart: 138 for the door and 10 for the gap.
    const auto door = [&](ui::Sprite icon, std::string title, std::string about) -> Button& {
        const Rect place = cell({28, kPageBody.y + 6, 664, 138}, doors++, 1, 10);
        return doorButton(scene.screen(), place, std::move(icon), std::move(title), std::move(about));
    };

    Button& grounds = door("icons/hunt", "일반 사냥터", "몬스터를 잡아 골드와 경험치를 모아요");
    grounds.plate->outlineColor = color::gold;
    Button& race = door("icons/boss_race", "보스 레이스", "제한 시간 안에 보스를 잡으며 층을 올라요");
    Button& finalBoss = door("icons/final_boss", "최종 보스", "쓰러뜨리면 마스터 칭호를 노릴 수 있어요");
    // The description is left blank; the script receives this door's `price` text as its time
    // text.
    Button& dungeon = door("icons/experience_dungeon", "경험치 던전", "");
    auto& menu = scene.attach<hub::신메뉴입장>({
        .로딩이미지 = loadingCover(scene),
        .재료부족 = refusal("마스터 칭호가 필요합니다", "icons/crown"),
        .경험치던전시간 = *dungeon.price,
        .버튼이미지 = dungeon,
    });
    grounds.onTap(OPERATION(menu, 일반사냥터입장));
    race.onTap(OPERATION(menu, 보스사냥터입장));
    finalBoss.onTap(OPERATION(menu, 신보스사냥터입장));
    dungeon.onTap(OPERATION(menu, 경험치던전사냥터입장));

    // These doors pass by the menu script, so none of its checks apply to them.
    leadTo(door("icons/field", "옛 들판", "스무 개의 스테이지와 보스 서바이벌"), "1");
    leadTo(door("icons/one_kill", "원킬존", "내 힘에 맞춘 몬스터가 끝없이 나와요"), "원킬존");
    leadTo(door("icons/raising", "키우기", "배고픈 꼬마를 돌보는 미니게임"), "키우기");
}

}  // namespace scenes
