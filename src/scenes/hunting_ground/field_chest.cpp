#include "hunting/field_chest.hpp"

#include "scenes/hunting_ground/parts.hpp"
#include "scenes/kit/motion.hpp"

namespace scenes::ground {

using namespace kit;

Object& addFieldChest(Scene& scene, const Battle& battle) {
    Object& chest = scene.screen().add(Rect{280, 880, 160, 154});
    chest.motion = motion::popIn();
    picture(chest, {15, 0, 130, 130}, "bosses/field_chest").motion = motion::bob(5, 0.9F);
    label(chest, {0, 122, 160, 32}, "보물상자!", style::body.in(color::gold).outline());
    chest.hide();
    auto& lid = chest.attach<hunting::보물상자>({chest, battle.advertOffers});
    chest.onTap(OPERATION(lid, open));

    // The sun greets a new player for a few seconds; nothing ever drains its bar, so the screen does without.
    Object& sun = picture(scene.backdrop(), {596, 326, 112, 112}, "effects/sun");
    sun.motion = motion::pulse();
    auto& sunTime = offstage(scene).add<ui::Slider>();
    return scene.attach<hunting::보물상자스크립트>({chest, sun, sunTime, sunTime}).object();
}

}  // namespace scenes::ground
