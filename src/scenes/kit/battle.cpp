/*
 * Assembles the common part of a battle scene: the figures on the stage, the scripts that resolve
 * hits, and the controls on the screen. `battle` calls the helpers in a set order, since later
 * steps need what earlier ones return: the auto-hunt panel takes the header's texts and the
 * relic's bar, and the experience script the header's weapon picture. Where an option leaves a
 * part out, an offstage object takes its place, so the scripts can be wired in the same way. The
 * result holds references to what was built, for the scene's own controller.
 */
#include "scenes/kit/battle.hpp"

#include "bosses/hidden_hits.hpp"
#include "combat/camera_shake.hpp"
#include "combat/final_damage.hpp"
#include "combat/hit_objects.hpp"
#include "combat/hit_sounds.hpp"
#include "growth/experience_track.hpp"
#include "hunting/exits.hpp"
#include "scenes/kit/advert_panel.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/pets.hpp"
#include "scenes/kit/potion_panel.hpp"
#include "state/korean_units.hpp"
#include "wardrobe/skin_display.hpp"

namespace kit {
namespace {

// The aura and the master badge are placed from this point too, so they move with the hero when it
// changes.
constexpr Vec2 kHeroFeet{-86, 144};  // pixels from the world's origin

HeroFigure addHero(Scene& scene) {
    HeroFigure figure = heroFigure(scene.stage(), kHeroFeet);
    figure.root.attach<wardrobe::Justcostume>(figure.skins);
    auto& hero = figure.root.attach<combat::주인공>({.arms = figure.arms,
                                                     .sprites = art::weapon,
                                                     .총알 = hitObject(),
                                                     .산타의상 = figure.santa,
                                                     .layers = figure.layers});
    figure.root.attach<combat::Justattack>(hitObject());
    // The callbacks hold the script that sits on the figure's root, not the local `figure`, which
    // is handed to the caller.
    figure.events->watch = [&hero] { hero.칼데이터(); };
    figure.events->fire = [&hero] { hero.Bulletopen(); };
    figure.root.onPress(OPERATION(hero, 최종공격));
    return figure;
}

Object& addMasterAura(Scene& scene) {
    Object& aura = picture(scene.stage(), {kHeroFeet.x - 170, kHeroFeet.y - 305, 340, 340}, "effects/aura");
    aura.motion = [](platform::Pose& pose, float age) { pose.alpha = 0.75F + 0.2F * motion::wave(age, 0.3F); };
    aura.hide();
    return aura;
}

Object& addMasterBadge(Scene& scene) {
    ui::Text& words = amount(scene.stage(), Rect::around({kHeroFeet.x - 110, kHeroFeet.y - 290}, 140, 42),
                             "icons/crown", style::small.in(color::gold).outline(), plate::glass);
    words.text = "마스터";
    words.align = ui::Align::centre;
    words.parent()->hide();
    return *words.parent();
}

void addHitResolution(Scene& scene, const BattleOptions& options) {
    scene.attach<combat::damageall>();
    // Just one of the two resolvers is attached, and both take the same templates, so a dungeon
    // changes the rules of a hit but not its look.
    if (options.hiddenDungeon) {
        scene.attach<bosses::히든hitdamage>(hitTemplates(options.towering));
    } else {
        scene.attach<combat::hitdamage>(hitTemplates(options.towering));
    }
    scene.attach<state::데이터변환>();
    scene.attach<combat::Pooling>(poolTemplates());
    scene.attach<combat::Poolingmanager>();
    const combat::HitSounds hits{sound(scene, "sounds/hit"), sound(scene, "sounds/critical"),
                                 sound(scene, "sounds/double")};
    scene.attach<combat::사냥터사운드>({hits, sound(scene, "sounds/meteor")});
    // The meteor's impact looks this script up on the scene and goes without a shake if there is
    // none.
    scene.camera().attach<combat::Camerashake>().shakeamout = 0.04F;
}

/// The relic's MP bar, over the right half of the bottom row.
Object& addRelic(Scene& scene) {
    // Fits between the buff lines, which end at 1038 + 72 = 1110, and the bottom row at 1160. It
    // ends at x = 708, the right edge of the rows, and the auto-hunt speed takes the left half.
    Object& holder = scene.screen().add(Rect{372, 1114, 336, 40});
    ui::Slider& mp = bar(holder, {24, 2, 312, 36}, Color::hex(0x3F7FE8));
    picture(holder, {0, -2, 44, 44}, "icons/mana");
    scene.attach<combat::meteodata>({mp, label(mp, mp.area(), "", style::small.outline()), meteors()});
    return holder;
}

struct Header {
    Object &root, &exits;
    ui::Text &tier, &level, &toNextLevel;
    ui::Image& weapon;
};

Header addHeader(Scene& scene, const std::string& goal) {
    Object& root = scene.screen().add(Rect{12, kCurrencyBarHeight + 8, 696, kTouch});
    auto& exits = scene.attach<hunting::사냥터나가기>();
    // The two buttons have a group of their own, so that a scene can hide both through
    // `Battle::exits` and keep the rest of the header.
    Object& doors = group(root);
    button(doors, {0, 0, kTouch, kTouch}, "마을", Look::quiet, "icons/home").onTap(OPERATION(exits, 사냥터나가기버튼));
    button(doors, {600, 0, kTouch, kTouch}, "모드", Look::quiet, "icons/map").onTap(OPERATION(exits, 사냥터));
    Object& sheet = card(root, {104, 0, 488, kTouch}, plate::panel);
    constexpr Rect kSecondLine{112, 48, 360, 40};
    // A goal takes the line where the monsters left would be counted. That count is then made
    // offstage, since the hunting panel still needs a text to write to.
    if (!goal.empty()) label(sheet, kSecondLine, goal, style::note.left());
    return {root,
            doors,
            label(sheet, {284, 10, 188, 38}, "", style::body.right()),
            label(sheet, {112, 10, 168, 38}, "", style::heading.left()),
            label(goal.empty() ? sheet : offstage(scene), kSecondLine, "남은몬스터수: 0", style::note.left()),
            weaponEmblem(sheet)};
}

void addAutoHunt(Scene& scene, const Header& header, Object& relicBar) {
    const Rect middle{230, kBattleBottomRow.y, 260, kBattleBottomRow.h};
    // Start and stop lie on the same rectangle, so no more than one of them should show at a time.
    // Both go to the panel script among its controls.
    Button& start = button(scene.screen(), middle, "자동사냥", Look::main, "icons/play");
    Button& stop = button(scene.screen(), middle, "사냥중지", Look::quiet, "icons/stop");
    Object& speed = card(scene.screen(), {12, 1116, 336, 36}, plate::glass);
    Object& getReady = card(scene.screen(), {220, 338, 280, 68}, {color::ink, 34, 4, color::gold});
    label(getReady, getReady.area().inset(6), "전투 준비!", style::title.in(color::gold));
    getReady.motion = motion::popIn();
    auto& panel = scene.attach<hunting::사냥시작스크립트>({
        .controls = {start, stop, getReady, relicBar, label(speed, speed.area(), "", style::small), speed},
        .레벨텍스트 = header.level,
        .경험치텍스트 = header.toNextLevel,
        .현재스테이지 = header.tier,
    });
    start.onTap(OPERATION(panel, 자동사냥시작));
    stop.onTap(OPERATION(panel, 자동사냥중지));
}

Button& bottomButton(Scene& scene, int place, std::string caption, ui::Sprite icon) {
    // Place 0 covers x = 12 to 114 and place 1 covers 120 to 222, just short of the auto-hunt
    // button at 230. A third place would run into it.
    const Rect first{kBattleBottomRow.x, kBattleBottomRow.y, 102, kBattleBottomRow.h};
    return button(scene.screen(), cell(first, place, 2, 6), std::move(caption), Look::quiet, std::move(icon));
}

/// Line 0 of the running buffs is the adverts', line 1 the potions'.
Object& buffLine(Scene& scene, int line) {
    // Two lines of 34 with a gap of 4 fill the 72 of `kBattleBuffs` exactly, so there is no room
    // for a third.
    return scene.screen().add(cell({kBattleBuffs.x, kBattleBuffs.y, kBattleBuffs.w, 34}, line, 1, 4));
}

}  // namespace

Battle battle(Scene& scene, const BattleOptions& options) {
    battlePet(scene);
    // Added before the hero, so that the figure is drawn over the aura.
    Object& aura = addMasterAura(scene);
    HeroFigure hero = addHero(scene);
    addHitResolution(scene, options);
    // `addAutoHunt` needs an object for the bar in either case, so a battle without a relic passes
    // an offstage one.
    Object& relicBar = options.relic ? addRelic(scene) : offstage(scene);
    const CurrencyBar currencies = currencyBar(scene);
    currencies.root.attach<hub::상단UI스크립트>(currencies.texts);
    const Header header = addHeader(scene, options.goal);
    // The hunting panel writes the ground's tier into the same text, so setting the title once
    // would not last; it is written again at each refresh. The lambda copies the title because
    // `options` may be gone by then.
    if (!options.title.empty())
        header.tier.refresh = [&tier = header.tier, title = options.title] { tier.text = title; };
    scene.attach<growth::xin칼script>({levelUpEffect(), header.weapon, art::weapon});
    Button& potionButton = bottomButton(scene, 0, "물약", "icons/bag");
    potionPanel(scene, potionButton, buffLine(scene, 1), options.briefPotions);
    Button& advertButton = bottomButton(scene, 1, "광고", "icons/advert");
    // A reward shows the hero's layer rather than its figure, which a controller may have hidden on purpose.
    const AdvertPanel offers(scene, scene.stage(), buffLine(scene, 0));
    // `offers` ends with this function. The dialog and the manager belong to the scene, and the
    // result refers to those.
    auto& adverts = offers.run<hub::사냥터광고>();
    advertButton.onTap(OPERATION(adverts, 판넬열기));
    offers.window().close.onTap(OPERATION(adverts, 판넬닫기));
    addAutoHunt(scene, header, relicBar);
    // Braced initialisers run from left to right, so the badge and the music are made only now.
    // The badge therefore lies over the hero, which is on the stage already.
    return {std::move(hero),
            {addMasterBadge(scene), aura, shot("effects/master_bullet")},
            music(scene, options.music),
            currencies.root,
            header.root,
            header.exits,
            header.tier,
            adverts,
            offers.window().root,
            potionButton,
            advertButton};
}

void speedFloor(Scene& scene, ui::Text* line) {
    // One offstage object fills every control that the script asks for, apart from the speed text.
    // Without a `line` that text is offstage as well, and only the effect on the speed remains.
    Object& unused = offstage(scene);
    ui::Text& text = line ? *line : label(unused, {}, "");
    scene.attach<hunting::신자동사냥>({.controls = {unused, unused, unused, unused, text, unused}, .보스버튼 = unused});
}

ui::Image& weaponEmblem(Object& parent, ui::Sprite sprite) {
    Object& frame = card(parent, {10, 8, 92, 80}, {color::secondary, 20});
    ui::Image& weapon = picture(frame, Rect::around({47, 39}, 58, 116), std::move(sprite));
    weapon.motion = [&weapon](platform::Pose& pose, float) {
        // Takes back whatever rotation the script has set: at 30 the pose turns by -80, which
        // leaves -50 in sum.
        pose.rotation = -50 - weapon.rotation;
        if (DataController.도끼 > 0) pose.scale = {0.8F, 0.8F};  // an axe is broader
    };
    return weapon;
}

ui::Text& hitPointBar(Object& parent, Rect box, std::function<float()> share) {
    // The bar starts 26 to the right of the box, and the heart, 8 larger than the box is high,
    // lies over its left end. The text starts 30 into the bar, 56 from the box's edge, which
    // clears the heart up to a box height of 48.
    ui::Slider& slider = gauge(parent, {box.x + 26, box.y, box.w - 26, box.h}, Color::hex(0xE5484D), std::move(share));
    picture(parent, {box.x, box.y - 4, box.h + 8, box.h + 8}, "icons/heart");
    return label(slider, {30, 2, slider.box.w - 44, box.h - 4}, "", style::body.outline());
}

}  // namespace kit
