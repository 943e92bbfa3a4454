/*
 * Creates the ordinary monster of each stage, hidden, and returns them in stage order, so that
 * stage 1 is at index 0. They share one hit point bar and one name plate, which look up the
 * present foe and the saved stage when they refresh. The script that takes the blows and the
 * picture that reels are joined by an animator alone: the one is given it, the other reads its
 * progress.
 */
#include "hunting/stage_monster.hpp"
#include "hunting/stages.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "state/conventions.hpp"

namespace scenes::field {
namespace {

/// A monster that reels back when it is struck.
Object& reelingMonster(Object& parent, ui::Sprite sprite) {
    const auto [root, body] = blankMonster(parent, state::kStrikePoint, 300);
    auto& animator = root.attach<platform::Animator>(platform::Animator::Clip{.trigger = "click", .seconds = 0.2F});
    root.attach<hunting::몬스터>(animator);
    Object& art = picture(body, body.area(), std::move(sprite));
    // Sharing the body's pivot makes the picture tilt around the same point as the body.
    art.pivot = body.pivot;
    // The tilt follows the animator's progress and ignores the motion's own clock, so it belongs
    // to the blow and not to the passing of time.
    art.motion = [&animator](platform::Pose& pose, float) {
        pose.rotation = -4 * motion::wave(animator.normalisedTime(), 2);
    };
    root.hide();
    return root;
}

/// Too frequent for a popup over the fight, it stands in the sky.
Object& ticketNotice(Scene& scene, Vec3 at) {
    Object& made = worldObject(scene, at);
    ui::Text& words = amount(made, {-34, -284, 256, 44}, "icons/ticket", style::body.in(color::ticket), plate::glass);
    words.text = "보스티켓 획득!";
    words.align = ui::Align::centre;
    words.parent()->motion = motion::popIn();
    return made;
}

}  // namespace

Objects addStageMonsters(const Arena& arena) {
    Object& bars = arena.view.일반몬스터hp바;
    ui::Text& hitPoints = foeBar(bars, [&scene = arena.scene] { return scene.find<hunting::enemyhpc1>(); });
    ui::Text& name = namePlate(bars, "icons/flag");
    name.refresh = [&name] { name.text = fmt::format("STAGE {}", DataController.스테이지); };

    Objects monsters;
    for (int stage = 1; stage <= hunting::kStages; ++stage) {
        Object& monster = monsters.emplace_back(reelingMonster(arena.view.전체일반몬스터, art::monster(stage)));
        // One worth sets both the hit points and the reward, so a change to it moves toughness and
        // pay together. The ticket notice is handed over as a function, to be built when the
        // script calls it.
        monster.attach<hunting::enemyhpc1>({
            .body = {hunting::stageWorth(stage), hitPoints, arena.hit},
            .골드보상얼마 = hunting::stageWorth(stage),
            .골드보상캔버스 = arena.goldPopup,
            .보스티켓캔버스 = ticketNotice,
            .보스오브젝트획득캔버스 = bossObjectPopup(stage),
            .죽음이미지 = arena.deathImage,
        });
    }
    return monsters;
}

}  // namespace scenes::field
