/*
 * Builds the survival mode, in which bosses are fought one after another against the clock: the
 * dialog that offers it, the run itself and the window with its result. Figures and bars hang
 * under one hidden object, so a run appears and vanishes as a whole. The entry script starts a run
 * and breaks it off, and the director, which holds the figures in order, tells the result window
 * whether the run was cleared. Breaking off and closing the result both end by calling
 * `backToField`.
 */
#include "bosses/survival.hpp"

#include "hub/panel_switches.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"

namespace scenes::field {
namespace {

using namespace bosses;

ui::Sprite bossSprite(int stage) {
    // The first boss is monster 71 and the eleventh is 81.
    return art::monster(70 + stage);
}

void addEntry(const Arena& arena, const SurvivalView& view, 보서나오기숨기기& entry) {
    const Dialog made = dialog(arena.scene, "보스 서바이벌", 610);
    auto& door = arena.scene.attach<hub::나오기숨기기1>(made.root, arena.bossButtons);
    button(arena.bossButtons, {256, 796, 116, 104}, "서바이벌", Look::quiet, "icons/skull")
        .onTap(OPERATION(door, 나오기버튼));
    made.close.onTap(OPERATION(door, 숨기기버튼));

    picture(made.body, {20, 30, 190, 190}, bossSprite(1)).motion = motion::bob(5, 2.3F);
    picture(made.body, {430, 30, 190, 190}, bossSprite(11)).motion = motion::bob(5, 1.9F);
    picture(made.body, {200, -14, 240, 240}, bossSprite(kSurvivalBosses)).motion = motion::bob(6);
    label(made.body, {0, 232, 640, 84},
          fmt::format("보스 {}마리를 차례로, 한 마리를 {}초 안에 쓰러뜨리세요.\n한 마리마다 아래 보상을 바로 받아요.",
                      kSurvivalBosses, kSurvivalSeconds));
    rewardLine(made.body, 328, "icons/gold", color::gold).text = number::n0(kSurvivalGold) + "원";
    rewardLine(made.body, 404, "icons/gem", color::gem).text = fmt::format("{}개", kSurvivalGems);
    // The dialog closes when the run has really begun. If the entry script turns the player down,
    // as it can for want of tickets, the run stays inactive and the dialog stays open.
    priceButton(made.body, {150, 494, 340, 112}, "도전하기", "icons/ticket", fmt::format("{}장", kSurvivalTickets))
        .onTap(andThen(OPERATION(entry, 나오기버튼), [&door, &run = view.보스몬스터전체] {
            if (run.active()) door.숨기기버튼();
        }));
}

void addResult(Scene& scene, const boossustage& director, const std::function<void()>& backToField) {
    const Dialog made = dialog(scene, "", 548);
    Object& rays = picture(made.body, Rect::around({320, 110}, 260, 260), "effects/rays");
    rays.motion = motion::spin(12);
    ui::Image& emblem = picture(made.body, Rect::around({320, 100}, 210, 210), {});
    ui::Text& summary = label(made.body, {0, 218, 640, 44}, "");
    // The window is reused for each run, so the outcome is read again at each refresh. Clamping
    // keeps the saved stage within the existing bosses: a saved 0 is shown as boss 1.
    made.root.refresh = [&, &title = made.title] {
        const bool cleared = director.cleared();
        const int stage = std::clamp(DataController.보스레이스savestage.get().toInt(), 1, kSurvivalBosses);
        title.text = cleared ? "도전 성공!" : "도전 실패";
        summary.text = cleared ? "모든 보스를 쓰러뜨렸어요" : fmt::format("{}번째 보스에게 막혔어요", stage);
        emblem.sprite = cleared ? "icons/crown" : bossSprite(stage);
        rays.setActive(cleared);
    };
    auto& result = scene.attach<resultset>({made.root, rewardLine(made.body, 274, "icons/gold", color::gold),
                                            rewardLine(made.body, 350, "icons/gem", color::gem), director});
    // Both ways out share one operation, so the result's own closing step is done before the
    // return to the field whichever button is tapped.
    const platform::Operation close = andThen(OPERATION(result, 닫기), backToField);
    button(made.body, {150, 440, 340, 104}, "확인", Look::main).onTap(close);
    made.close.onTap(close);
}

}  // namespace

Object& addSurvival(const Arena& arena, const std::function<void()>& backToField) {
    Scene& scene = arena.scene;
    Object& run = scene.stage().add();
    run.hide();
    Objects figures;
    for (int stage = 1; stage <= kSurvivalBosses; ++stage) figures.emplace_back(bossFigure(run, bossSprite(stage)));

    // The bars belong to the bosses' group, so that they go with it when a run is broken off.
    Object& bars = run.add(Rect{-scene.world().box.x, -scene.world().box.y, platform::kScreen.w, platform::kScreen.h});
    // The bars' rectangle takes the origin of the world's box away again, so that positions inside
    // it count from the corner of the screen: a box that starts at 120 is undone by -120. Hit
    // points get a group of their own so that the view can offer them apart from the time bar and
    // the name plate.
    Object& hitPointGroup = group(bars);
    ui::Text& hitPoints = hitPointBar(hitPointGroup, kFoeBar, [] {
        return DataController.보스레이스valuehp.get().shareOf(DataController.보스레이스maxhp);
    });
    ui::Slider& time = bar(bars, kTimeBar, color::ticket);
    ui::Text& seconds = label(time, time.area(), "", style::body.outline());
    ui::Text& stage = namePlate(bars, "icons/skull");
    const SurvivalView view{arena.view, run, time, hitPointGroup, *stage.parent()};

    auto& entry = scene.attach<보서나오기숨기기>({view, refusal("보스티켓이 부족합니다", "icons/ticket")});
    auto& director = scene.attach<boossustage>({view, figures, stage});
    // Each boss has its own script, but they write to the same texts and the same time bar, so two
    // of them must not fight at once.
    for (Object& figure : figures) {
        figure.attach<보스서바이벌>({view, arena.hit, hitPoints, seconds, time, arena.goldPopup, arena.deathImage});
    }
    // The entry script that began the run also ends it, before the field comes back.
    button(bars, kLeaveButton, "그만두기", Look::danger, "icons/flag")
        .onTap(andThen(OPERATION(entry, 숨기기버튼), backToField));
    addEntry(arena, view, entry);
    addResult(scene, director, backToField);
    return run;
}

}  // namespace scenes::field
