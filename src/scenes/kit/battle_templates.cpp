/*
 * Supplies the templates for what a fight brings forth: hits, shots, meteors, numbers and bursts.
 * A template is a callable that makes a new object in a scene at a given place, so scripts can be
 * handed one without knowing how the object is built. What strikes is a tagged object with a small
 * trigger, and what is seen is a picture or text, often apart from it. State captured by a
 * template, such as a lane, is shared by all the objects it makes.
 */
#include "scenes/kit/battle_templates.hpp"

#include "combat/camera_shake.hpp"
#include "combat/hit_objects.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/dialogs.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/widgets.hpp"
#include "state/conventions.hpp"

namespace kit {
namespace {

Object& hitVolume(Scene& scene, Vec3 at) {
    Object& made = worldObject(scene, at);
    made.tag = state::tag::hit;
    made.setTrigger(Rect::around({}, 0.4F, 0.4F));
    return made;
}

/// Shows in one place wherever it is made.
Template pinned(Template original, Vec3 place) {
    return [original = std::move(original), place](Scene& scene, Vec3) -> Object& { return original(scene, place); };
}

Template meteorImpact() {
    // The lane is made once with the template and held by a shared pointer, so copies of the
    // template admit their impacts to the same one. Each call of `meteor` makes its own, so the
    // levels do not share a lane.
    return [blast = burst("effects/impact", 200, 0.35F, {70, 20}), lane = std::make_shared<Lane>()](
               Scene& scene, Vec3 at) -> Object& {
        if (auto* shake = scene.find<combat::Camerashake>()) shake->Vibratefortime(0.08F);
        Object& made = blast(scene, at);
        lane->admit(made);
        return made;
    };
}

Template meteor(int level) {
    return [sprite = art::meteor(level), impact = meteorImpact()](Scene& scene, Vec3 at) -> Object& {
        // With the figures, so that the numbers it strikes out show over it.
        Object& made = scene.stage().add();
        made.position = at;
        made.tag = state::tag::meteor;
        made.setTrigger(Rect::around({}, 0.6F, 0.6F));
        auto& script = made.attach<combat::meteoscript>(impact);
        // The picture's centre is at (-32, -32), up and left of the trigger, which sits on the
        // object's origin. The script it asks is on the parent, so the reference holds as long as
        // the picture does.
        picture(made, {-128, -128, 192, 192}, sprite).motion = [&script](platform::Pose& pose, float) {
            if (!script.started()) pose.alpha = 0;  // it is not up in the sky yet
        };
        return made;
    };
}

}  // namespace

Template hitObject() {
    return [](Scene& scene, Vec3 at) -> Object& {
        Object& made = hitVolume(scene, at);
        made.attach<combat::총알충돌기본>();
        return made;
    };
}

// Makes two objects. The hit is there at once, at the full distance, while the trace is only for
// show and removes itself. The caller gets the hit, so whatever it does to the result leaves the
// trace alone.
Template shot(ui::Sprite sprite) {
    return [sprite = std::move(sprite), hit = hitObject()](Scene& scene, Vec3 at) -> Object& {
        constexpr float kFlight = 0.16F;
        Object& trace = worldObject(scene, at);
        picture(trace, Rect::around({}, 130, 130), sprite).motion = [](platform::Pose& pose, float age) {
            // The picture starts 170 to the left and closes in on its place: at a progress of 0.5
            // it is still 85 away.
            pose.offset.x = -170 * (1 - motion::progress(age, kFlight));
        };
        trace.destroyAfter(kFlight);
        return hit(scene, at);
    };
}

combat::Meteors meteors() {
    return {meteor(1), meteor(2), meteor(3)};
}

combat::HitResolver::Wiring hitTemplates(bool onTheGround) {
    // The numbers made through this lambda share one lane, whatever their kind, so an ordinary hit
    // and a critical one are kept apart from each other too. On the ground they start at -1.95
    // instead of 0.95 and rise 8 instead of 22, which keeps them off a tall monster's face.
    const auto damageNumber = [onTheGround, lane = std::make_shared<Lane>(2)](float size, Color color) {
        return floatingText({.size = size,
                             .color = color,
                             .offset = {0.1F, onTheGround ? -1.95F : 0.95F, 0},
                             .scatter = {0.2F, 0, 0},
                             .rise = onTheGround ? 8.F : 22.F,
                             .lane = lane});
    };
    // The pinned texts show at fixed places whatever the target's position, and the others appear
    // relative to the place they are made at.
    return {
        .데미지텍스트 = damageNumber(36, color::text),
        .크리티컬데미지 = damageNumber(42, color::ticket),
        .더블어택데미지 = damageNumber(46, color::gem),
        .도끼데미지 = damageNumber(46, color::rebirth),
        .히든데미지 =
            pinned(floatingText({.size = 24, .color = color::done, .offset = {}, .rise = 4}), {1.6F, 1.7F, 0}),
        .경험치획득표시 = damageNumber(40, color::done),
        .이벤트데미지이펙트 = briefBurst("effects/sparkle", 150, 0.3F),
        .메테오골드 =
            pinned(floatingText({.size = 24, .color = color::gold, .offset = {}, .rise = 10, .seconds = 0.8F}),
                   {1.6F, -1.3F, 0}),
        .메테오데미지 =
            pinned(floatingText({.size = 26, .color = color::danger, .offset = {}, .rise = 4, .seconds = 0.8F}),
                   {1.6F, 1.92F, 0}),
        .총알 = shot("effects/share_shot"),
        .meteors = meteors(),
    };
}

combat::Pooling::Wiring poolTemplates() {
    combat::Pooling::Wiring pools;
    // Kind 1 lands at index 0. The death pictures are counted by `hit.last` as well, which works
    // because both series end at 3; change the two together.
    for (int kind = 1; kind <= art::hit.last; ++kind) {
        pools.Hiteffectob.push_back(pooledBurst(art::hit(kind), 120, 0.18F, {-30, -10}));
        pools.Dieeffectob.push_back(pooledBurst(art::death(kind), 260, 0.35F, {-14, 90}));
    }
    // Has the same trigger and tag as `hitObject`, but a pooling script in place of the contact
    // script.
    pools.Bulletob.emplace_back([](Scene& scene, Vec3 at) -> Object& {
        Object& made = hitVolume(scene, at);
        made.attach<combat::Justpooling>(0.1F);
        return made;
    });
    return pools;
}

Template levelUpEffect() {
    return [](Scene& scene, Vec3 at) -> Object& {
        playBattleSound(scene, "sounds/level_up");
        // The shift is fixed, so the effect lands over the hero only if the caller makes it at the
        // place this was measured from.
        Object& made = worldObject(scene, at + Vec3{-2.05F, -9.5F, 0});  // over the hero
        picture(made, Rect::around({0, -70}, 150, 150), "effects/level_up").motion = motion::burst(1);
        label(made, Rect::around({0, -160}, 280, 56), "LEVEL UP!", style::title.in(color::gold)).motion =
            motion::floatUp(1.4F, 20);
        return made;
    };
}

Template goldText(float height) {
    // Subtracting `height` cancels the height at which the text is made: from 1 the result is 1 -
    // 2.58 = -1.58, and from 2 it is 2 - 3.58, the same. The gold thus always starts near the
    // ground.
    const Vec3 offset{0.1F, -1.58F - height, 0};
    return floatingText({.size = 30, .color = color::gold, .offset = offset, .rise = 16, .seconds = 0.8F});
}

Template deathBurst() {
    return burst(art::death(1), 300, 0.35F, {24, 20});
}

Template bossObjectPopup(int kind) {
    return popup("보스 오브젝트 획득!", art::bossObject(kind));
}

Template rewardText(ui::Sprite icon, Color color, int slot) {
    // Slots run to the left, one unit apart: 0 is at 0.8, 1 at -0.2 and 2 at -1.2 from the reward
    // point.
    const Vec3 offset{0.8F - 1.F * static_cast<float>(slot), -11.88F, 0};
    return floatingText(
        {.size = 28, .color = color, .offset = offset, .rise = 14, .seconds = 0.9F, .icon = std::move(icon)});
}

}  // namespace kit
