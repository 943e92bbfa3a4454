/*
 * Adds the boss race that takes place in the field: a backdrop and an entry sheet, both hidden at
 * first, the race script wired to them, and a grid of buttons that run it.
 */
#include "scenes/developer/field_race.hpp"

#include "bosses/field_race.hpp"
#include "hub/panel_switches.hpp"
#include "scenes/race/entry_sheet.hpp"

namespace scenes {

using namespace kit;

void addFieldRace(Object& panel, const LiveField& field) {
    Scene& scene = panel.scene();
    Object& arena = backdrop(scene, "backdrops/boss");
    Object& fight = group(scene.screen());
    setActive({arena, fight}, false);
    const EntrySheet entry = entrySheet(fight, field.hero);
    entry.hitPoints.refresh = [&text = entry.hitPoints] {
        // A last blow can take the stored hit points below zero; -500 is shown as 0.
        text.text = number::grouped(std::max(DataController.보스몬스터hp.get(), BigInt(0)));
    };

    int buttons = 0;
    const auto addButton = [&](std::string caption) -> Button& {
        // Four columns share the width less 24 for three gaps: a panel 600 wide gives buttons of
        // 144.
        return button(panel, cell({0, 0, (panel.box.w - 24) / 4, kTouch}, buttons++, 4), std::move(caption));
    };
    Button& open = addButton("필드\n레이스");
    auto& opener = scene.attach<hub::나오기숨기기>(entry.parts.보스판넬, entry.parts.보스판넬);
    open.onTap(OPERATION(opener, 나오기버튼));
    open.control().tap.argument = "필드레이스";

    auto& race = scene.attach<bosses::xinbossstage>({
        .entry = entry.parts,
        .하단메뉴판넬 = field.bottomMenu,
        .일반몬스터관련 = field.monsters,
        .보스버튼 = open,
        .보스배경 = arena,
        .배경 = field.backdrops,
    });
    // The race is built from the sheet's parts, so the sheet can be bound to it only afterwards.
    entry.bind(race);
    addButton("보스\n레이스").onTap(OPERATION(race, 보스판넬열기));
    addButton("연속정지").onTap(OPERATION(race, 보스레이스자동정지));
    addButton("랜덤맵").onTap(OPERATION(race, 랜덤맵));
    for (const bosses::StartFloor& start : bosses::kOfferedFloors) {
        addButton(fmt::format("{}층\n바로 시작", start.floor))
            .onTap({fmt::format("xinbossstage.{}", start.startName), [&race, &start] { race.보스층부터(start); }});
    }
}

}  // namespace scenes
