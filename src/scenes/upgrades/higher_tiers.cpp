/*
 * Builds the tabs of the second and third enhancement from one frame: an emblem above a sheet that
 * holds a locked and an open panel in the same place. Each builder fills the panels, passes them
 * to its script through wiring, and binds the buttons to the script once it exists. The second
 * tier has a cap and returns what changes there. The third has none and returns nothing, but adds
 * a board of the conditions that open it.
 */
#include "scenes/upgrades/higher_tiers.hpp"

#include "growth/second_enhancement.hpp"
#include "growth/third_enhancement.hpp"
#include "platform/engine.hpp"
#include "scenes/kit/dialogs.hpp"
#include "scenes/kit/halo.hpp"
#include "scenes/upgrades/guide.hpp"

namespace scenes {
namespace {

using namespace kit;

// Places in a tier's sheet.
constexpr Rect kProgress{24, 170, 648, 36};
constexpr Rect kUpperButtons{24, 348, 648, 112};
constexpr Rect kLowerButtons{24, 468, 648, 104};

/// Share `index` of `count` of a row of buttons.
Rect part(Rect row, int index, int count) {
    // Takes the gaps off before dividing: two buttons in 648 get (648 - 8) / 2 = 320 each, three
    // get (648 - 16) / 3, about 210.7. The 8 has to equal the gap that cell leaves when none is
    // given.
    const auto parts = static_cast<float>(count);
    return cell({row.x, row.y, (row.w - 8 * (parts - 1)) / parts, row.h}, index, count);
}

/// The emblem over a sheet, which holds the locked and the open panel.
struct Frame {
    int tier;
    ui::Image& emblem;
    Object &locked, &open;

    // Adds the level and price labels as it fills the struct, so it is called once for a frame.
    // prices decides what the costs disappear with: the second tier passes its button group, which
    // goes at the cap, and the third passes the open panel itself.
    growth::TierPanel wiring(Object& prices, Object& start, Object& stop) const {
        const auto price = [&](int place, ui::Sprite icon, Color tone) -> ui::Text& {
            return amount(prices, cell({24, 218, 648, 56}, place, 1, 6), std::move(icon), style::body.in(tone));
        };
        return {
            .기본Image = emblem,
            .자물쇠열림 = fmt::format("icons/tier_{}", tier),
            .자물쇠닫힘 = "icons/lock",
            .구매판넬 = locked,
            .강화정보판넬 = open,
            .레벨 = label(open, {24, 68, 648, 96}, "", style::body.sized(32)),
            .골드비용텍스트 = price(0, "icons/gold", color::gold),
            .보석비용텍스트 = price(1, "icons/gem", color::gem),
            .연속강화버튼 = start,
            .중지버튼 = stop,
            .보석부족 = refusal("보석이 부족합니다", "icons/gem"),
            .강화재료부족 = shortage(),
        };
    }

    // Static, because the hold-to-buy script needs the same notice without the rest of the wiring.
    static Template shortage() { return refusal("다음 강화에 쓸 재료가 부족합니다", "icons/cost"); }

    Button& purchase(std::string caption, Look look) const {
        return priceButton(locked, {128, 452, 440, 120}, std::move(caption), "icons/gem",
                           number::n0(growth::kTierPrice), look);
    }

    // The button sits on the emblem's parent and not on a panel, so it can be reached both while
    // the tier is locked and while it is open.
    void addDeveloperReset(platform::Operation reset) const {
        if (!open.scene().engine().developer) return;
        button(*emblem.parent(), {0, 0, kTouch, kTouch}, "잠금", Look::danger, "icons/developer")
            .onTap(std::move(reset));
    }
};

// The emblem starts without a picture; wiring names the two that the script can set. The two
// groups lie on top of each other, so only one of them may show.
Frame addFrame(Object& tab, int tier, Vec2 emblemAt, Color tone) {
    halo(tab, emblemAt, 340, tone);
    ui::Image& emblem = picture(tab, Rect::around(emblemAt, 210, 210), {});
    emblem.motion = motion::bob();
    Object& sheet = panel(tab, {0, 340, 696, 596});
    label(sheet, {24, 16, 648, 52}, fmt::format("{}차 강화", tier), style::heading.sized(36));
    return {tier, emblem, group(sheet), group(sheet)};
}

/// A line about a locked tier, beside its icon.
void explain(Object& parent, float top, ui::Sprite icon, std::string words) {
    Object& row = card(parent, {24, top, 648, 104});
    picture(row, {16, 16, 68, 68}, std::move(icon));
    label(row, {100, 6, 536, 88}, std::move(words), style::body.left());
}

// The icons, the names and the saved flags share one order of places: three damages, the second
// tier, double chance, critical chance. buildUpgrades hands its rows to the damage recompute in
// the same order. Moving a place here means moving it in the names and flags as well.
void addConditions(Object& tab) {
    Object& board = card(tab, {300, 12, 396, 316}, plate::glass);
    growth::조건텍스트::Wiring wiring{.texts = {}, .red = color::danger};
    constexpr std::array kIcons{"icons/damage", "icons/critical_damage", "icons/double_damage",
                                "icons/tier_2", "icons/double_chance",   "icons/critical_chance"};
    for (int place = 0; place < combat::kCappedStats; ++place) {
        Object& row = board.add(cell({14, 14, 368, 48}, place, 1, 0));
        ui::Image& icon = picture(row, {0, 4, 40, 40}, kIcons.at(place));
        icon.refresh = [&icon, place] {
            // Flags count from 1 and places from 0: place 3, the second tier, reads flag 4.
            if (DataController.강화3차조건[place + 1] == 1) icon.sprite = "icons/check";
        };
        const char* goal = place < 4 ? "20억" : "200%";
        wiring.texts.at(place) =
            &label(row, {50, 0, 318, 48}, fmt::format("{} {} 필요", growth::조건텍스트::kNames.at(place), goal),
                   style::body.sized(24).left());
    }
    tab.scene().attach<growth::조건텍스트>(wiring);
}

}  // namespace

combat::newdamage::Row addSecondTier(Object& tab) {
    Scene& scene = tab.scene();
    const Frame frame = addFrame(tab, 2, {348, 170}, color::gem);
    explain(frame.locked, 88, "icons/damage", "모든 공격에 더해지는\n두 번째 공격력이 열립니다.");
    explain(frame.locked, 204, "icons/tier_3", "공격력 20억을 채우면\n3차 강화의 조건 하나가 완성됩니다.");
    explain(frame.locked, 320, "icons/rebirth", "10번째 환생까지는\n환생할 때마다 다시 잠깁니다.");

    gauge(frame.open, kProgress, color::gem, [] { return BigInt(DataController.데미지2차).shareOf(combat::kStatCap); });
    Object& buttons = group(frame.open);
    Button& start = button(buttons, part(kLowerButtons, 0, 2), "연속강화", Look::quiet, "icons/repeat");
    // Lies on the same box as the start button, so only one of the two may show at a time. In the
    // third tier each has a box of its own.
    Button& stop = button(buttons, start.box, "중지", Look::danger, "icons/stop");
    auto& script = scene.attach<growth::강화2차script>(frame.wiring(buttons, start, stop));
    frame.purchase("잠금 해제", Look::main).onTap(OPERATION(script, 강화2차구매));
    button(buttons, kUpperButtons, "강화", Look::main, "icons/upgrade").onTap(OPERATION(script, 강화버튼));
    start.onTap(OPERATION(script, 연속강화2차));
    stop.onTap(OPERATION(script, 연속강화중지));
    frame.addDeveloperReset(OPERATION(script, 강화2차숨기기));

    auto& held = scene.attach<growth::연속강화>(Frame::shortage());
    button(buttons, part(kLowerButtons, 1, 2), "꾹 눌러 강화", Look::quiet, "icons/click")
        .onPress(OPERATION(held, OnPointerDown), OPERATION(held, OnPointerUp));

    // A child of the open panel, so a locked tier does not show it. Its text at 270 takes the
    // place of the prices, which leave with the buttons; the gauge and the level stay.
    Object& maxed = group(frame.open);
    explain(maxed, 270, "icons/damage", "2차 공격력이 " + number::n0(combat::kStatCap) + "에\n도달했습니다.");
    stateBadge(maxed, kLowerButtons, "강화 완료");
    maxed.hide();
    return {{buttons}, {maxed}};
}

void addThirdTier(Object& tab) {
    const Frame frame = addFrame(tab, 3, {150, 170}, color::rebirth);
    ui::Slider& met = gauge(frame.locked, {24, 92, 648, 56}, color::done,
                            [] { return BigInt(growth::conditionsMet()).shareOf(combat::kCappedStats); });
    ui::Text& count = label(met, met.area(), "", style::body.outline());
    count.refresh = [&count] {
        count.text = fmt::format("조건 {} / {}", growth::conditionsMet(), combat::kCappedStats);
    };
    explain(frame.locked, 176, "icons/tier_3",
            "여섯 조건을 모두 채우면 저절로 열립니다.\n3차 공격력에는 한계가 없습니다.");
    explain(frame.locked, 292, "icons/rebirth", "완성한 조건과 3차 강화는\n환생해도 그대로 남습니다.");

    label(frame.open, kProgress, "골드가 모자라면 금괴를 골드로 바꿔 씁니다", style::note);
    Button& start = switchedButton(frame.open, part(kLowerButtons, 0, 3), "연속", Look::quiet, "icons/repeat");
    Button& tenfold = switchedButton(frame.open, part(kLowerButtons, 1, 3), "10배 연속", Look::quiet, {});
    Button& stop = switchedButton(frame.open, part(kLowerButtons, 2, 3), "중지", Look::danger, "icons/stop");
    auto& script = tab.scene().attach<growth::강화3차>({frame.wiring(frame.open, start, stop), tenfold});
    button(frame.open, part(kUpperButtons, 0, 3), "강화", Look::main, "icons/upgrade")
        .onTap(OPERATION(script, 강화버튼));
    button(frame.open, part(kUpperButtons, 1, 3), "10배 강화", Look::gem).onTap(OPERATION(script, 강화버튼10));
    addThirdTierCosts(button(frame.open, part(kUpperButtons, 2, 3), "비용", Look::quiet, "icons/cost"));
    start.onTap(OPERATION(script, 연속강화3차));
    tenfold.onTap(OPERATION(script, 연속강화3차10배속));
    stop.onTap(OPERATION(script, 연속강화중지));
    // The operation has the same name as the second tier's, but script is a 강화3차 here, so that
    // class's own method is called.
    frame.addDeveloperReset(OPERATION(script, 강화2차숨기기));

    // A second purchase would give nothing.
    Button& purchase = frame.purchase("열릴 때 LV 1부터 시작", Look::gem);
    purchase.onTap(OPERATION(script, 강화3차구매));
    Object& bought = stateBadge(frame.locked, purchase.box, "구매 완료");
    frame.locked.refresh = [&purchase, &bought] { showOnly({purchase, bought}, DataController.강화3차 == 0 ? 1 : 0); };
    addConditions(tab);
}

}  // namespace scenes
