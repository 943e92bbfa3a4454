/*
 * Sets up the boss fights of the stages, from the summon button to the reward. There is a hidden
 * figure for each stage, but one set of bars and one kill panel serve them all, so those are built
 * before the figures. The summoner starts a fight; giving up and collecting the reward go through
 * scripts of their own first and then both return to the field through the summoner, which the
 * caller gets back.
 */
#include "hunting/stages.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"

namespace scenes::field {
namespace {

using bosses::BOSS;
using bosses::보스버튼나오기숨기기;

constexpr int kBossToughness = 20;  // times the hit points of its stage's monster
constexpr Rect kSummonButton{12, 796, 236, 104};

// Falls back to stage 1 when there is no current stage, so that names and sprites still have a
// number to work with.
int shownStage() {
    return hunting::currentStage().value_or(1);
}

/// The stage's monster grown into a king, or into a knight where the kings run out.
ui::Sprite bossSprite(int stage) {
    // Stage 1 gives monster 91 and stage 18 gives 108; from stage 19 on the smaller offset
    // applies, which gives 73.
    return art::monster(stage + (stage <= 18 ? 90 : 54));
}

/// Takes the summon button's place, with a reason that is returned.
ui::Text& addSummonStandIn(Object& parent, std::string reason) {
    // The plate covers the same rectangle as the summon button, so the two must not show together.
    // Callers switch the plate through the parent of the returned text.
    Object& plate = panel(parent, kSummonButton, {color::ink, 22, 3, color::raised});
    label(plate, {8, 10, 220, 42}, "보스 소환", style::body.sized(28).in(color::secondary));
    return label(plate, {8, 54, 220, 38}, std::move(reason), style::small.sized(24));
}

BOSS::KillPanel fillKillPanel(const Dialog& made) {
    picture(made.body, Rect::around({320, 130}, 280, 280), "effects/rays").motion = motion::spin(12);
    ui::Image& boss = picture(made.body, Rect::around({320, 124}, 240, 240), {});
    ui::Text& gold = rewardLine(made.body, 274, "icons/gold", color::gold);
    ui::Text& gems = rewardLine(made.body, 350, "icons/gem", color::gem);

    Object& drop = card(made.body, {470, 60, 150, 170});
    drop.motion = motion::pulse();
    ui::Image& trophy = picture(drop, {20, 10, 110, 110}, {});
    ui::Text& dropped = label(drop, {8, 120, 134, 40}, "", style::heading);
    // The panel is built once for all stages, so its pictures are chosen again at each refresh. An
    // empty drop text means that nothing was dropped and hides the trophy's card.
    made.body.refresh = [&] {
        boss.sprite = bossSprite(shownStage());
        trophy.sprite = art::bossObject(shownStage());
        drop.setActive(!dropped.text.empty());
    };
    return {made.root, gold, gems, dropped};
}

}  // namespace

보스버튼나오기숨기기& addStageBosses(const Arena& arena, const Objects& monsters, Object& bars) {
    Scene& scene = arena.scene;
    ui::Text& hitPoints = foeBar(bars, [&scene] { return scene.find<BOSS>(); });
    ui::Text& name = namePlate(bars, "icons/boss_kill");
    name.refresh = [&name] { name.text = fmt::format("STAGE {} 보스", shownStage()); };
    ui::Slider& time = bar(bars, kTimeBar, color::raised);
    label(time, time.area(), "제한 시간 없음", style::small.outline());
    Button& giveUp = button(bars, kLeaveButton, "포기하기", Look::danger, "icons/flag");
    const hunting::StageBossBars bossBars{bars, time, giveUp};

    const Dialog killed = dialog(scene, "보스 처치!", 548);
    const BOSS::KillPanel killPanel = fillKillPanel(killed);
    auto& stages = scene.attach<hunting::스테이지>({monsters, arena.view, bossBars, killed.root, arena.goldPopup});

    Object& all = scene.stage().add();
    Objects figures;
    for (int stage = 1; stage <= hunting::kStages; ++stage) {
        Object& figure = figures.emplace_back(bossFigure(all, bossSprite(stage)));
        // Converting before multiplying keeps the product in BigInt. A stage worth 500 gets a boss
        // with 10,000 hit points.
        const BigInt full = BigInt(hunting::stageWorth(stage)) * kBossToughness;
        figure.attach<BOSS>({{full, hitPoints, arena.hit}, time.maxValue, time, killPanel});
    }

    ui::Text& suspended = addSummonStandIn(arena.bossButtons, "들판에서만 가능");
    Button& summon = priceButton(arena.bossButtons, kSummonButton, "보스 소환", "icons/ticket",
                                 fmt::format("{}장", 보스버튼나오기숨기기::kTickets));
    ui::Text& cooldown = addSummonStandIn(arena.bossButtons, "");
    // Three things share one place: the summon button, the cooldown and this notice. The notice
    // fills in when neither of the others is there.
    arena.bossButtons.refresh = [&] { suspended.parent()->setActive(!summon.active() && !cooldown.shown()); };
    auto& summoner = scene.attach<보스버튼나오기숨기기>({
        .view = arena.view,
        .bars = bossBars,
        .전체보스몬스터 = all,
        .보스몬스터 = figures,
        .보스기존버튼 = summon,
        .보스딜레이 = *cooldown.parent(),
        .보스딜레이텍스트 = cooldown,
        .보스티켓부족 = refusal("보스티켓이 부족합니다", "icons/ticket"),
    });
    summon.onTap(OPERATION(summoner, 보스나오기버튼));

    const auto backToField = [&summoner] { summoner.보스숨기기버튼(); };
    auto& quitter = scene.attach<bosses::보스포기>({arena.view, bossBars, figures, summon});
    // The quitter ends the fight first, and hiding the boss follows.
    giveUp.onTap(andThen(OPERATION(quitter, 포기하기), backToField));
    button(killed.body, {150, 440, 340, 104}, "보상 받기", Look::main)
        .onTap(andThen(OPERATION(stages, 보스골드얻기), backToField));
    // With the close button gone, the panel is left through the reward button, which pays before
    // it returns to the field.
    killed.close.hide();
    return summoner;
}

}  // namespace scenes::field
