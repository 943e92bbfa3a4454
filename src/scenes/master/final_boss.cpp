/*
 * Assembles the final boss's scene from a battle, a hidden boss, its chest, an offer to raise the
 * title chance and an entry panel. Control starts at the entry panel, whose button calls the hall
 * script, and that script receives references to the parts it has to switch. The upper bar and its
 * text serve two stages, first the boss's bars and then the chest's rewards. Saved values are read
 * on refresh, so the bars follow them without being told.
 */
#include "bosses/final_boss.hpp"

#include "scenes/kit/battle.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/master/final_chest.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;
using bosses::최종보스;
using bosses::최종보스보물상자;

float barsLeft() {
    // The bar being fought is added to the spare ones on both sides. With no spares left the share
    // is therefore still one part of the total and not zero.
    return (DataController.최종보스피2 + 1).shareOf(bosses::kFinalBossSpareBars + 1);
}

void addPortrait(Object& sheet) {
    Object& frame = card(sheet, {18, 18, 660, 520}, plate::well);
    // The backdrop is 720 by 1280 in a frame of 660 by 520, and the rays reach past it too, so the
    // frame has to cut them off.
    frame.clips = true;
    picture(frame, {-30, -200, 720, 1280}, "backdrops/throne");
    ui::Image& rays = picture(frame, Rect::around({330, 270}, 640, 640), "effects/rays");
    rays.color = color::danger;
    rays.motion = motion::spin(30);
    Object& boss = picture(frame, {85, 24, 490, 490}, "bosses/final");
    boss.pivot = {0.5F, 0.94F};
    boss.motion = motion::breathe();
    // Added after the frame, with a see-through fill, so that its border lies over the edge of the
    // picture.
    card(sheet, frame.box.inset(-6), {color::panel.withAlpha(0), 24, 12, color::panel});
}

void addFee(Object& sheet, int place, ui::Sprite icon, int fee, const Saved<BigInt>& purse) {
    ui::Text& text = amount(sheet, cell({138, 822, 266, 60}, place, 2), std::move(icon), style::heading);
    text.text = number::n0(fee);
    // The alignment is set here because `amount` would turn a centred style into a right-aligned
    // one.
    text.align = ui::Align::centre;
    // The purse is held by reference and compared on each refresh, so the colour follows it.
    // Owning exactly the fee counts as enough.
    text.refresh = [&text, &purse, fee] { text.color = purse < fee ? color::danger : color::text; };
}

struct EntryPanel {
    Object& root;
    Button& enter;
};

EntryPanel addEntryPanel(Scene& scene) {
    Object& sheet = panel(scene.screen(), kPageBody);
    addPortrait(sheet);
    ui::Text& bars = hitPointBar(sheet, {18, 554, 660, 46}, barsLeft);
    // This count is written once, as the scene is built, unlike the bar behind it, which is given
    // a function.
    bars.text = fmt::format("남은 체력바 {}줄", number::n0(DataController.최종보스피2));
    label(sheet, {18, 606, 660, 36}, "깎아 둔 체력은 나갔다 와도 그대로예요", style::note);

    const auto prize = [&](int place, ui::Sprite icon, std::string words) {
        Object& tile = card(sheet, cell({18, 656, 326, 146}, place, 2));
        picture(tile, {10, 16, 110, 110}, std::move(icon));
        label(tile, {126, 8, 192, 126}, std::move(words), style::body.left());
    };
    prize(0, "bosses/chest_closed", fmt::format("보물상자\n보상 {}개", 최종보스보물상자::kRewards));
    // The chance is held in tenths of a percent, so a value of 50 would read as 5%.
    prize(1, "icons/master", fmt::format("마스터 칭호\n확률 {}%", bosses::칭호획득확률광고::kBaseChance / 10));

    label(sheet, {18, 822, 112, 60}, "입장료", style::heading);
    addFee(sheet, 0, "icons/ticket", 최종보스::kTicketFee, DataController.보스티켓);
    addFee(sheet, 1, "icons/rebirth_gem", 최종보스::kRebirthGemFee, DataController.환생보석);
    return {sheet, button(sheet, {18, 898, 660, 124}, "입장하기", Look::main, "icons/final_boss")};
}

/// The chance of the title, and the advert that raises it until the chest has rolled.
Object& addTitleChance(Scene& scene, const Battle& kit, const 최종보스보물상자& chest) {
    // There are two layers because two parties switch them: the root goes to the hall script,
    // while the refresh below switches the sheet inside it. Neither overwrites the other's choice.
    Object& root = group(scene.screen());
    Object& sheet = card(root, kBattleControls, plate::glass);
    picture(sheet, {14, 18, 84, 84}, "icons/master");
    scene.attach<bosses::칭호획득확률광고>(label(sheet, {110, 10, 300, 100}, "", style::heading.left()));
    Button& watch = button(sheet, {418, 10, 268, 100}, "확률 2배", Look::gem, "icons/advert");
    watch.onTap(OPERATION(kit.adverts, 사냥터광고최종, hub::kMasterTitleReward));
    // The badge takes the button's box, and the refresh shows one or the other: the badge once the
    // saved chance is above the base, the button until then.
    Object& raised = stateBadge(sheet, watch.box, "2배 적용중");
    root.refresh = [&sheet, &watch, &raised, &chest] {
        sheet.setActive(!chest.opened());
        raised.setActive(DataController.최종보스광고확률 > bosses::칭호획득확률광고::kBaseChance);
        watch.setActive(!raised.active());
    };
    return root;
}

/// The upper display: the bars left while the boss stands, then the chest's rewards left.
void followFight(ui::Slider& upper, Object& caption, const Object& boss, const 최종보스보물상자& chest) {
    upper.refresh = [&upper, &caption, &boss, &chest] {
        // The cast comes before the division so that the share keeps its fraction.
        const float rewards = static_cast<float>(chest.rewardsLeft()) / 최종보스보물상자::kRewards;
        // A standing boss comes first, then an opened chest. Between the two, with the boss gone
        // and the chest still shut, the bar is empty.
        upper.setValue(boss.active() ? barsLeft() : chest.opened() ? rewards : 0);
        // The caption speaks of hit points, so it goes once the chest is open and the bar counts
        // rewards.
        caption.setActive(!chest.opened());
    };
}

}  // namespace

void buildFinalBoss(Scene& scene) {
    backdrop(scene, "backdrops/throne");
    const Battle kit = battle(
        scene,
        {.music = "sounds/music_boss", .towering = true, .title = "최종 보스", .goal = "쓰러뜨리고 보물상자를 여세요"});

    Object& boss = monsterFigure(scene, {1.77F, 0.47F, 0}, "bosses/final", 410);
    boss.hide();
    Object& gauges = scene.screen().add(kBattleGauges);
    ui::Slider& upper = bar(gauges, {0, 2, 696, 46}, Color::hex(0x8E5BD9));
    ui::Text& bars = label(upper, {180, 2, 336, 42}, "", style::body.outline());
    Object& caption = label(upper, {22, 2, 150, 42}, "남은 체력바", style::small.outline().left());
    // The lower bar has a group of its own, so the hall script can switch it without touching the
    // upper one.
    Object& lower = group(gauges);
    ui::Text& hitPoints = hitPointBar(lower, {0, 56, 696, 46},
                                      [] { return DataController.최종보스피1.get().shareOf(bosses::kFinalBossBar); });
    boss.attach<bosses::최종보스몬스터>({hitPoints, bars});

    // The chest writes into the same text as the boss's script, which is why the text is made
    // first and passed to both.
    const 최종보스보물상자& chest = addFinalChest(scene, bars, kit.exits);
    followFight(upper, caption, boss, chest);
    Object& chance = addTitleChance(scene, kit, chest);
    // The panel comes after the fight's displays, so it lies in front of them, and being a panel
    // it also keeps touches from reaching them.
    const EntryPanel entry = addEntryPanel(scene);
    // The hall script is attached last since it takes references to everything built above.
    auto& hall = scene.attach<최종보스>({
        .stage = {.master = kit.master, .보스 = boss, .하단피 = lower, .광고버튼 = chance, .보물상자 = chest.object()},
        .판넬 = entry.root,
        .상단피 = upper,
        .재료부족 = refusal("보스티켓이나 환생보석이 부족합니다", "icons/ticket"),
    });
    entry.enter.onTap(OPERATION(hall, 입장하기));
}

}  // namespace scenes
