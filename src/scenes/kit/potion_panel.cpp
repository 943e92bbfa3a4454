/*
 * Builds the potion dialog and ties it to one of two scripts. A single loop makes a row and a
 * clock for each kind of buff and collects the counts and displays in the wiring, which then moves
 * into the script that `brief` selects. The buttons are bound last, because their taps need that
 * script to exist.
 */
#include "scenes/kit/potion_panel.hpp"

#include "hub/panel_switches.hpp"
#include "hunting/potions.hpp"
#include "scenes/kit/buff_rows.hpp"
#include "scenes/kit/dialogs.hpp"

namespace kit {
namespace {

using hub::BuffKind;
using hub::kBuffKinds;

constexpr float kRowsHeight = kBuffKinds.size() * kBuffRowPitch;

/// In the unlimited mode one banner stands in place of the five clocks, and the dialog warns against waste.
void addUnlimitedMode(Object& line, Object& clocks, ui::Text& hint) {
    Object& banner = card(line, {0, 0, 380, line.box.h}, plate::well);
    // With a gap of -3 the icons overlap slightly: the fifth starts at 10 + 4 * 33 = 142 and ends
    // at 178, just short of the words at 182.
    for (const BuffKind kind : kBuffKinds)
        picture(banner, cell({10, -2, 36, 36}, static_cast<int>(kind), 5, -3), kBuffLooks[kind].potion);
    label(banner, {182, 0, 188, line.box.h}, hunting::kUnlimitedBuffs, style::small.in(color::done));
    // The clocks and the banner share the line, and the index picks which of the two is shown.
    line.refresh = [&] { showOnly({clocks, banner}, DataController.무제한버프 == 1 ? 1 : 0); };
    // The hint's first text is kept in the closure, so it can come back when the mode is off. The
    // hint must therefore have its text before this runs.
    hint.refresh = [&hint, timed = hint.text] {
        hint.text = DataController.무제한버프 == 1 ? "무제한 버프 중에는 물약을 쓰지 않아도 모두 적용됩니다" : timed;
    };
}

void bindButtons(const hub::PerBuff<Object*>& buttons, hunting::PotionPanel& script) {
    buttons[BuffKind::attack]->onTap(OPERATION(script, 공격력증가물약사용));
    buttons[BuffKind::gold]->onTap(OPERATION(script, 골드획득증가물약사용));
    buttons[BuffKind::experience]->onTap(OPERATION(script, 칼경험치획득증가물약사용));
    buttons[BuffKind::bossKills]->onTap(OPERATION(script, 보스처치물약사용));
    buttons[BuffKind::spawnDelay]->onTap(OPERATION(script, 적생성딜레이감소사용));
}

}  // namespace

void potionPanel(Scene& scene, Object& opener, Object& line, bool brief) {
    const Dialog bag = dialog(scene, "물약", kRowsHeight + 44);
    auto& window = scene.attach<hub::아이템닫기열기>(bag.root, bag.close, opener);
    opener.onTap(OPERATION(window, 아이템열기));
    bag.close.onTap(OPERATION(window, 아이템닫기));

    // The duration is read from the same class that is attached below, so the rows state what that
    // script works with.
    const float minutes = (brief ? hunting::item::kSeconds : hunting::사냥터아이템::kSeconds) / 60;
    Object& clocks = buffClocks(line);
    hub::PerBuff<Object*> buttons;
    hunting::PotionPanel::Wiring wiring{.적용캔버스 = popup("물약을 사용했습니다!", "icons/check", "sounds/purchase"),
                                        .수량부족캔버스 = refusal("물약이 부족합니다", "icons/bag")};
    for (const BuffKind kind : kBuffKinds) {
        const BuffLook& look = kBuffLooks[kind];
        const BuffRow row =
            buffRow(bag.body, static_cast<int>(kind), look.potion, look.name, fmt::format("한 병에 {}분", minutes));
        Button& use = priceButton(row.root, row.action, "사용", look.potion, "");
        // Only the tint changes when no potion is owned. The button still takes taps, which go to
        // the script holding the refusal popup.
        use.refresh = [&use, kind] { use.color = hunting::potionsOwned(kind) >= 1 ? Color{} : color::unaffordable; };
        ui::Text& clock = buffClock(clocks, look.potion, color::done);
        buttons[kind] = &use;
        wiring.counts[kind] = use.price;
        // Each kind is displayed twice, by its row in the dialog and by its clock in the line, so
        // both sets of objects are passed on together.
        wiring.displays[kind] = hub::BuffDisplay({{row.running, *clock.parent()}, &row.remaining, &clock});
    }

    ui::Text& hint =
        label(bag.body, {0, kRowsHeight, 640, 44},
              brief ? "이곳을 떠나면 남은 시간은 사라집니다" : "남은 시간은 전투 중에만 줄어듭니다", style::note);
    // The brief script gets no unlimited mode, hence the early return. The wiring is moved on
    // either path, so nothing may read it afterwards.
    if (brief) return bindButtons(buttons, scene.attach<hunting::item>(std::move(wiring)));
    addUnlimitedMode(line, clocks, hint);
    bindButtons(buttons, scene.attach<hunting::사냥터아이템>(std::move(wiring)));
}

}  // namespace kit
