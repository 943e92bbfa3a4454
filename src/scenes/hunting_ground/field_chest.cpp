#include "hunting/field_chest.hpp"

#include "combat/hit_objects.hpp"
#include "platform/body.hpp"
#include "scenes/hunting_ground/parts.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/motion.hpp"
#include "state/conventions.hpp"

namespace scenes::ground {
namespace {

using namespace kit;

constexpr Vec3 kSun{2.8F, 2.2F, 0};

/// Flies down at the strike point, and is one hit if it meets a monster.
Object& sunBullet(Scene& scene, Vec3 at) {
    constexpr float kFlight = 0.4F;
    Object& made = worldObject(scene, at);
    made.setTrigger(Rect::around({}, 0.2F, 0.2F));
    made.attach<platform::Body>().velocity = Vec3{state::kStrikePoint.x - at.x, -at.y, 0} * (1 / kFlight);
    made.attach<combat::충돌>(hitObject());
    picture(made, Rect::around({}, 56, 56), "effects/sun").motion = motion::spin(0.5F);
    made.destroyAfter(kFlight);
    return made;
}

/// The sun is a badge among the gauges, since not every ground has a sky. Its bar shows only during a barrage.
Object& addSun(Scene& scene, Object& chest) {
    Object& sun = card(scene.screen(), {638, 282, 60, 60}, {color::ink, 30, 3, color::gold});
    picture(sun, sun.area().inset(7), "effects/sun").motion = motion::pulse();
    Object& holder = group(scene.screen());
    ui::Slider& time = bar(holder, {596, 346, 112, 32}, color::gold);
    holder.refresh = [&time] { time.setActive(hunting::sunBarrageRuns()); };

    Object& clock = worldObject(scene, kSun);
    clock.attach<hunting::보물상자스크립트>(
        {chest, sun, time, holder, label(time, time.area(), "", style::small.outline()), sunBullet});
    return clock;
}

}  // namespace

Object& addFieldChest(Scene& scene, const Battle& battle) {
    Object& chest = scene.screen().add(Rect{280, 880, 160, 154});
    chest.motion = motion::popIn();
    picture(chest, {15, 0, 130, 130}, "bosses/field_chest").motion = motion::bob(5, 0.9F);
    label(chest, {0, 122, 160, 32}, "보물상자!", style::body.in(color::gold).outline());
    chest.hide();
    auto& lid = chest.attach<hunting::보물상자>({chest, battle.advertOffers});
    chest.onTap(OPERATION(lid, open));
    return addSun(scene, chest);
}

}  // namespace scenes::ground
