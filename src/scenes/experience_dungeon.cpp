/*
 * Builds the experience dungeon: a battle with one kind of monster, a running gain display, a
 * hit-point bar and a timer. The dungeon script gets the function that makes monsters, while the
 * timer script gets the time bar and a closing panel that starts hidden. Both gain labels take
 * their starting value while the scene is built, so they count from the same moment.
 */
#include "bosses/experience_dungeon.hpp"

#include "hunting/exits.hpp"
#include "hunting/grounds.hpp"
#include "scenes/kit/battle.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/time_bar.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;

// Each monster made here carries its own script with its own popup. The function is passed to the
// dungeon script uncalled, so its parameters must keep this form.
Object& experienceMonster(Scene& scene, Vec3 at) {
    Object& made = monsterFigure(scene, at, "monsters/experience", 350);
    made.attach<bosses::경험치몬스터>(bossObjectPopup());
    return made;
}

/// Shows the experience gained since the scene opened.
void addGain(Object& parent, Rect box, const Style& lettering) {
    ui::Text& gain = label(parent, box, "", lettering.in(color::done));
    // The starting value is copied into the closure and the current one is read at each refresh.
    // With 500 at the start and 620 now, the label shows +120.
    gain.refresh = [&gain, before = DataController.몬스터경험치.get()] {
        gain.text = "칼경험치 +" + number::n0(DataController.몬스터경험치 - before);
    };
}

Object& addClosingPanel(Scene& scene) {
    Object& cover = panel(scene.overlay(), platform::kScreen, {color::ink.withAlpha(0.72F)});
    Object& sheet =
        panel(cover, Rect::around(platform::kScreen.centre(), 560, 400), {color::panel, 32, 5, color::gold});
    sheet.motion = motion::popIn(0.15F);
    picture(sheet, {180, 24, 200, 200}, "monsters/experience");
    label(sheet, {20, 232, 520, 64}, "시간 종료!", style::title.in(color::gold));
    // The baseline is taken now, while the panel is still being built, so it shows the whole run's
    // gain and not only what follows its appearance.
    addGain(sheet, {20, 304, 520, 60}, style::heading);
    cover.hide();
    return cover;
}

}  // namespace

void buildExperienceDungeon(Scene& scene) {
    backdrop(scene, "backdrops/experience");
    const Battle kit = battle(scene, {.title = "<경험치던전>"});

    Object& status = card(scene.screen(), {12, 922, 696, 104}, plate::panel);
    picture(status, {16, 14, 76, 76}, "icons/experience");
    addGain(status, {108, 12, 568, 46}, style::heading.sized(34).left());
    label(status, {108, 58, 568, 34}, "때릴 때마다 칼경험치를 얻어요. 1,000번이면 끝!", style::note.left());

    Object& gauges = scene.screen().add(kBattleGauges);
    // The bar divides the saved hit points by the event monster's full amount, so a change to that
    // constant rescales it.
    ui::Text& hitPoints = hitPointBar(gauges, {0, 2, 696, 46}, [] {
        return DataController.일반몬스터hp.get().shareOf(hunting::kEventMonsterHitPoints);
    });
    scene.attach<bosses::경험치던전>({kit.master, experienceMonster, hitPoints});
    const TimeBar time = timeBar(gauges);
    scene.attach<hunting::Exptimer>({time.text, time.slider, addClosingPanel(scene)});
}

}  // namespace scenes
