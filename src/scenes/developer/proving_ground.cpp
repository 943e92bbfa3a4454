/*
 * Builds a scene for trying out battle features: the kit's battle over the field's backdrops,
 * monsters with their gauge, and a menu of buttons that set off fever, stars, rising numbers and
 * the boss race. The field, the menu and the backdrops are made before the race, which receives
 * them through LiveField. The callbacks share DataController, from which the gauge and the fever
 * button read their state.
 */
#include "combat/floating_texts.hpp"
#include "combat/hit_sounds.hpp"
#include "combat/older_fever.hpp"
#include "hub/older_advert_buffs.hpp"
#include "hunting/practice_field.hpp"
#include "scenes/developer/field_race.hpp"
#include "scenes/kit/battle.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/ground_monsters.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;

auto& data = DataController;

Button& trialButton(Object& menu, int place, std::string caption, ui::Sprite icon) {
    // A row of six along the lower edge of the battle controls. Places 0 to 2 are used by
    // addFever, 4 by addDrawer, 3 and 5 by buildProvingGround.
    const Rect first{kBattleControls.x, kBattleControls.bottom() - 104, 109, 100};
    return button(menu, cell(first, place, 6), std::move(caption), Look::quiet, std::move(icon));
}

Object& addField(Scene& scene) {
    Object& field = scene.screen().add(kBattleGauges);
    field.attach<hunting::PracticeField>(groundMonsters());
    // The bar shows the monster's current hit points as a share of 일반몬스터hp저장.
    ui::Text& left =
        hitPointBar(field, {0, 2, 696, 46}, [] { return data.일반몬스터hp.get().shareOf(data.일반몬스터hp저장); });
    // Blank instead of 0 when there is nothing left to hit.
    left.refresh = [&left] { left.text = data.일반몬스터hp > 0 ? number::grouped(data.일반몬스터hp) : ""; };
    return field;
}

void makeFeverStar(Scene& scene) {
    Object& star = worldObject(scene, {2.1F, 0, 0});
    star.attach<combat::뮤렌피버타임>();
    picture(star, Rect::around({}, 110, 110), "icons/star").motion = motion::both(motion::popIn(), motion::spin(3));
}

/// It rises across the meteors' path.
void makeRisingNumber(Scene& scene) {
    Object& number = worldObject(scene, {0.4F, -0.4F, 0});
    number.setTrigger(Rect::around({}, 1, 1));
    // The damage is read when the number is made, so a later change does not alter one already
    // rising.
    number.attach<combat::데미지>({
        .movespeed = 1,
        .damageNumber = data.데미지long최종.get().toInt(),
        .displayNumber = label(number, Rect::around({}, 320, 56), "", style::title),
        .데미지텍스트 = briefBurst("effects/sparkle", 150, 0.3F),
    });
    // Each tap of the button makes another number, and this keeps them from piling up.
    number.destroyAfter(2.5F);
}

void addFever(Scene& scene, Object& menu) {
    scene.attach<combat::피버타임>();
    Button& fever = trialButton(menu, 0, "피버", "icons/fever");
    // The tap sets 피버타임체크, while the outline follows 피버적용유무, so the button turns gold when the
    // fever is in force and not merely asked for.
    fever.onTap({"trial.fever", [] { data.피버타임체크 = 1; }});
    fever.refresh = [&fever] { fever.plate->outlineColor = data.피버적용유무 == 1 ? color::gold : color::ink; };
    auto& gold = scene.attach<combat::피버골드터치>(floatingText({.size = 30, .color = color::gold, .seconds = 0.8F}));
    trialButton(menu, 1, "피버골드", "icons/gold").onTap(OPERATION(gold, 피버골드));
    trialButton(menu, 2, "뮤렌", "icons/star").onTap({"trial.star", [&scene] { makeFeverStar(scene); }});
}

/// The older relic keeps the same MP as the kit's, and shows it on a bar of its own.
void addOlderRelic(Scene& scene, Object& field) {
    ui::Slider& mp = bar(field, {116, 58, 490, 30}, color::raised);
    picture(field, {90, 50, 44, 44}, "icons/mana");
    scene.attach<combat::meteo>({mp, label(mp, mp.area(), "", style::small.outline()), meteors()});
}

/// A panel over the sky; the room for its controls is returned.
Object& addDrawer(Scene& scene, Object& menu) {
    Object& drawer = panel(menu, {12, 344, 696, 348});
    drawer.motion = motion::easeIn();
    label(drawer, {24, 16, 540, kTouch}, "필드 보스 레이스", style::heading.left());
    auto& script = scene.attach<combat::뮤란전용>(drawer);
    trialButton(menu, 4, "레이스", "icons/boss_race").onTap(OPERATION(script, 열기));
    button(drawer, {584, 16, kTouch, kTouch}, "", Look::quiet, "icons/close").onTap(OPERATION(script, 닫기));
    // Below the heading, and 664 by 200 to meet what addFieldRace asks for: at least 600 wide,
    // with 200 for its controls.
    return drawer.add(Rect{16, 128, 664, 200});
}

}  // namespace

void buildProvingGround(Scene& scene) {
    const Objects backdrops = fieldBackdrops(scene);
    showOnly(backdrops, 0);
    // Ahead of the kit's player, which would leave it no request to serve.
    scene.attach<combat::sounds>(
        combat::HitSounds{sound(scene, "sounds/hit"), sound(scene, "sounds/critical"), sound(scene, "sounds/double")});
    const Battle kit = battle(scene);
    Object& field = addField(scene);
    Object& menu = group(scene.screen());

    scene.attach<hub::광고>({});
    addFever(scene, menu);
    addOlderRelic(scene, field);
    trialButton(menu, 3, "숫자", "icons/damage").onTap({"trial.number", [&scene] { makeRisingNumber(scene); }});
    leadTo(trialButton(menu, 5, "패널", "icons/developer"), "2");
    // The whole menu serves as the race's bottom menu. The trial buttons and the drawer are its
    // children, so hiding it hides them too.
    addFieldRace(addDrawer(scene, menu), {kit.hero.root, menu, field, backdrops});
}

}  // namespace scenes
