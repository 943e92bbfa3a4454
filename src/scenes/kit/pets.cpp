/*
 * Puts pets and the support unit into scenes. Menus get a single picture whose sprite is looked up
 * by index, while battles get one hidden figure for each pet together with a support unit that
 * fires bullets. Both kinds of pet come from `standingPet`, so they share their footing and their
 * breathing.
 */
#include "scenes/kit/pets.hpp"

#include "combat/support_unit.hpp"
#include "hunting/battle_pet.hpp"
#include "platform/body.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/battle_templates.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/widgets.hpp"
#include "wardrobe/pet_bullet.hpp"
#include "wardrobe/pet_window.hpp"

namespace kit {
namespace {

constexpr float kGroundLine = 0.92F;  // of a pet's picture

ui::Image& standingPet(Object& parent, Vec2 feet, float size, ui::Sprite sprite) {
    // The ground line of the picture falls on `feet.y`: at size 96 the top is about 88 above the
    // feet and about 8 hang below. The pivot is the same point, so breathing doesn't lift the pet
    // off the ground.
    ui::Image& pet = picture(parent, {feet.x - size / 2, feet.y - size * kGroundLine, size, size}, std::move(sprite));
    pet.pivot = {0.5F, kGroundLine};
    pet.motion = motion::breathe(1.3F);
    return pet;
}

Template supportBullet() {
    // The hit template is made once, with the bullet template, and serves each bullet fired from
    // it.
    return [hit = hitObject()](Scene& scene, Vec3 at) -> Object& {
        Object& made = worldObject(scene, at);
        // The volume trails the picture, so that the bullet is seen to reach the monster's body.
        made.setTrigger(Rect::around({-0.5F, 0}, 0.2F, 0.2F));
        made.attach<platform::Body>().velocity = {7, -3, 0};
        made.attach<wardrobe::펫총알충돌>(hit);
        ui::Image& flame = picture(made, Rect::around({}, 64, 64), "effects/bullet");
        flame.rotation = -34;
        flame.motion = [](platform::Pose& pose, float age) {
            // This moves the picture alone: it starts 64 higher and joins the flight path after a
            // quarter of a second, while the body and its trigger are on that path from the start.
            pose.offset.y = -64 * (1 - motion::progress(age, 0.25F));  // out of the muzzle, above the tallest hat
        };
        return made;
    };
}

}  // namespace

ui::Sprite petSprite(int index) {
    // Indexes count from 0 and the art from 1, so index 0 takes picture 1.
    return art::pet(index + 1);
}

Objects petFigures(Object& parent, Vec2 feet, float size) {
    Objects figures;
    for (int index = 0; index < combat::kPets; ++index)
        figures.emplace_back(standingPet(parent, feet, size, petSprite(index)));
    // All figures share one spot, so showing two at once would draw them over each other.
    setActive(figures, false);
    return figures;
}

Object& supportUnit(Object& parent, Vec2 centre, float size) {
    Object& unit = picture(parent, Rect::around(centre, size, size), "pets/support");
    unit.motion = motion::bob(5, 1.4F);
    unit.hide();
    return unit;
}

void petCompanion(Object& parent, Vec2 feet, float size, ui::Text* effect) {
    ui::Image& pet = standingPet(parent, feet, size, {});
    // Without a text to write to, a label offstage takes its place, so the script has a text to
    // refer to either way. `petSprite` is passed as a function, as the picture starts out empty.
    pet.attach<wardrobe::펫정보창>({pet, effect ? *effect : label(offstage(parent.scene()), {}, ""), petSprite});
}

void battlePet(Scene& scene) {
    Object& stage = scene.stage();
    Object& unit = supportUnit(stage, {-122, -214}, 96);
    // The unit carries its own shooting script and is also handed to the pet script below as part
    // of its display.
    unit.attach<combat::지원군>(supportBullet());
    ui::Text& effect = label(stage, {-264, 143, 300, 28}, "", style::small.left().outline());
    scene.attach<hunting::사냥터펫스크립트>(combat::PetDisplay{petFigures(stage, {-235, 144}, 96), unit, {effect}});
}

}  // namespace kit
