/*
 * Adds a dialog of developer tools to the field, with buttons that call field scripts directly.
 * Two scripts, for the hit-point preview and the monster groups, are attached here and bound at
 * once. The others belong elsewhere and are looked up at the moment of the tap.
 */
#include "growth/sword_list.hpp"
#include "hunting/field_previews.hpp"
#include "hunting/stage_monster.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/ground_monsters.hpp"

namespace scenes::field {
namespace {

/// An operation of whichever script of that class is shown at the time.
template <class T>
platform::Operation onShown(Scene& scene, std::string_view name, std::invocable<T&> auto operation) {
    // The search is repeated at each tap, so the operation reaches the script present then. If
    // none is found, the tap does nothing.
    return {platform::operationName(typeid(T), name), [&scene, operation] {
                if (T* script = scene.find<T>()) std::invoke(operation, *script);
            }};
}

}  // namespace

void addDeveloperPanel(Scene& scene, const Objects& monsters) {
    using bosses::보스버튼나오기숨기기;
    using hunting::enemyhpc1;

    Button& opener = button(scene.screen(), {498, kBattleBottomRow.y, 100, kBattleBottomRow.h}, "개발", Look::quiet,
                            "icons/developer");
    const Dialog made = simpleDialog(scene, opener, "개발자 도구", 520);
    ui::Slider& counted = bar(made.body, {0, 0, 640, 46}, color::danger);
    // Takes the bar, a label laid over it and the ground monsters; the button for viewing them
    // calls this script.
    auto& preview = scene.attach<hunting::sliderhptext>(
        {counted, label(counted, counted.area(), "", style::body.outline()), groundMonsters()});
    auto& groups = scene.attach<hunting::몬스터나오기숨기기>({monsters, label(made.body, {0, 54, 640, 40}, "")});

    int place = 0;
    // Shares the place counter with later calls, so the order of the calls is the layout: 0 and 1
    // fill the first row of two, 2 and 3 the next.
    const auto add = [&](std::string caption, platform::Operation operation) {
        button(made.body, cell({0, 104, 316, kTouch}, place++, 2), std::move(caption)).onTap(std::move(operation));
    };
    add("몬스터 그룹 1", OPERATION(groups, 몬스터1나오기버튼));
    add("몬스터 그룹 2", OPERATION(groups, 몬스터2나오기버튼));
    add("사냥터 몬스터 보기", OPERATION(preview, 몬스터1));
    add("남은 체력을 최대로", onShown<enemyhpc1>(scene, "hp초기화", &enemyhpc1::hp초기화));
    add("오브젝트 추첨", onShown<enemyhpc1>(scene, "보스티켓획득", &enemyhpc1::보스티켓획득));
    add("보스 숨기기", onShown<보스버튼나오기숨기기>(scene, "보스숨기기버튼", &보스버튼나오기숨기기::보스숨기기버튼));
    add("끝난 칼 표시", onShown<growth::칼경험치>(scene, "장비창칼경험치표시", &growth::칼경험치::장비창칼경험치표시));
}

}  // namespace scenes::field
