/*
 * Builds the one-kill zone with its lobby and its battle side by side in one scene. The lobby
 * shows first; the gauges, the rewards and the leave button are switched off until the zone script
 * wants them. Tapping enter or leave runs several steps of that script in a fixed order. The
 * reward and hit point texts work out their numbers again on refresh, so the zone never has to
 * push new values into them.
 */
#include "hunting/one_kill_zone.hpp"

#include "hunting/exits.hpp"
#include "platform/engine.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/battle.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/ground_monsters.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;

/// Any of the smaller monsters; they differ only in looks.
Template zoneMonster() {
    constexpr int kSmallMonsters = 18;
    using Monster = hunting::onekillmonster;
    const auto hits = hitTemplates();
    // One set of text templates is made here and shared by the monsters. The returned function
    // holds a share of it, so the set lives on after zoneMonster returns.
    const auto texts = std::make_shared<const Monster::Texts>(
        Monster::Texts{hits.데미지텍스트, hits.크리티컬데미지, hits.더블어택데미지, goldText(0), deathBurst()});
    return [texts](Scene& scene, Vec3 at) -> Object& {
        // The look is drawn anew for each monster made, while the script and its texts stay the
        // same.
        Object& made = monsterFigure(scene, at, art::monster(scene.engine().scatter().between(1, kSmallMonsters)));
        made.attach<Monster>(texts);
        return made;
    };
}

/// What one kill pays, side by side.
void addRewards(Object& parent, Vec2 at) {
    // The lobby and the battle both call this, so they show the same figures. The gold goes
    // through oneKillPay before it is displayed; the experience is shown as it comes. Two boxes of
    // 328 with a gap of 8 fill 664 units.
    ui::Text& gold = amount(parent, {at.x, at.y, 328, 48}, "icons/gold", style::body.in(color::gold));
    gold.refresh = [&gold] { gold.text = number::n0(hunting::oneKillPay(hunting::oneKillGold())) + "원"; };
    ui::Text& experience = amount(parent, {at.x + 336, at.y, 328, 48}, "icons/experience", style::body.in(color::done));
    experience.refresh = [&experience] { experience.text = "칼경험치 " + number::n0(hunting::oneKillExperience()); };
}

Object& addHitPoints(Object& parent) {
    Object& gauges = parent.add(kBattleGauges);
    // Hit points count only while 원킬존몬스터생성 is 0 and some are left. Otherwise this gives 0, so
    // neither the bar nor the number can show what a dead monster left behind or drop below zero.
    const auto left = [] {
        const bool alive = DataController.원킬존몬스터생성 == 0 && DataController.일반몬스터hp > 0;
        return alive ? DataController.일반몬스터hp.get() : 0;
    };
    // The bar takes the remaining hit points as a share of the full amount, and the text below
    // writes them out as a number. Both go through `left`, so they agree on when the monster
    // counts as gone.
    ui::Text& text =
        hitPointBar(gauges, {0, 2, 696, 46}, [left] { return left().shareOf(hunting::oneKillHitPoints()); });
    text.refresh = [&text, left] { text.text = number::grouped(left()); };
    return gauges;
}

/// Returns the sheet that takes the buttons.
Object& addLobby(Object& lobby) {
    picture(lobby, Rect::around({510, 560}, 420, 420), "effects/rays").motion = motion::spin(14);
    picture(lobby, Rect::around({510, 560}, 240, 240), "icons/one_kill").motion = motion::pulse();
    Object& sheet = panel(lobby, {0, 836, 720, 480});
    label(sheet, {28, 18, 664, 56}, "원킬존", style::title.in(color::gold));
    label(sheet, {28, 78, 664, 80}, "내 힘에 맞춘 몬스터가 끝없이 나와요.\n더블어택 두 번이면 쓰러집니다!");
    label(sheet, {28, 160, 664, 34}, "공격력 배수와 유물은 통하지 않아요", style::note);
    label(sheet, {32, 206, 656, 32}, "한 마리마다", style::note.left());
    addRewards(sheet, {28, 242});
    return sheet;
}

}  // namespace

void buildOneKillZone(Scene& scene) {
    Objects fields = fieldBackdrops(scene);
    showOnly(fields, 0);
    const Battle kit = battle(scene, {.title = "<원킬존>", .relic = false});

    // The rewards and the gauges hang under one group, so the script shows or hides them with a
    // single reference.
    Object& description = group(scene.screen());
    Object& status = card(description, {12, 922, 696, 104}, plate::panel);
    label(status, {20, 8, 656, 32}, "한 마리마다", style::note.left());
    addRewards(status, {16, 42});
    Object& hitPoints = addHitPoints(description);
    Button& leave =
        button(scene.screen(), {498, kBattleBottomRow.y, 210, kBattleBottomRow.h}, "나가기", Look::quiet, "icons/quit");
    // The leave button is a child of the screen and not of `description`, so it has to be switched
    // off by itself.
    setActive({description, leave}, false);

    Object& lobby = group(scene.screen());
    Object& sheet = addLobby(lobby);
    // The button lies inside the lobby and disappears together with it.
    Button& enter = button(sheet, {276, 308, 416, 120}, "입장하기", Look::main, "icons/hunt");
    button(sheet, {28, 308, 240, 120}, "옛 들판", Look::quiet, "icons/field")
        .onTap(OPERATION(scene.attach<hunting::사냥터하단판넬>(), 돌아가기));

    // The backdrops are moved into the script, which leaves `fields` empty; showOnly above must
    // therefore run before this.
    auto& zone = scene.attach<hunting::원킬존사냥터>({
        .사냥터판넬 = lobby,
        .주인공 = kit.hero.root,
        .hpbar = hitPoints,
        .설명텍스트오브젝트 = description,
        .원킬존입장버튼 = enter,
        .원킬존나가기버튼 = leave,
        .배경 = std::move(fields),
        .원킬몬스터 = zoneMonster(),
    });
    // One tap runs three steps under the name of the middle one: the common entry first, then the
    // hunting ground, then the panel.
    enter.onTap({"원킬존사냥터.사냥터1", [&zone] {
                     zone.원킬존입장공통();
                     zone.사냥터1();
                     zone.사냥터판넬버튼();
                 }});
    // Leaving goes the other way round from entering: the hunt is ended first and the common part
    // comes last.
    leave.onTap({"원킬존사냥터.원킬사냥종료", [&zone] {
                     zone.원킬사냥종료();
                     zone.원킬존나가기공통();
                 }});
}

}  // namespace scenes
