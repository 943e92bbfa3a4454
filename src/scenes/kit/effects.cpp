/*
 * Makes templates for short-lived things in the world: rising texts and bursting pictures. A
 * template puts a fresh object at the given place, adds its pictures or label with a motion and,
 * except for the plain burst, attaches a script that gets the same duration to end it. Texts also
 * pass through a `Lane`, shared by all copies of one `FloatingText`, which keeps them from
 * covering one another.
 */
#include "scenes/kit/effects.hpp"

#include "combat/floating_texts.hpp"
#include "combat/hit_sounds.hpp"
#include "combat/pools.hpp"
#include "platform/engine.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/widgets.hpp"

namespace kit {
namespace {

constexpr float kLongestText = 480;  // clear of the badge and the support unit on the left

/// A burst with a script that ends it after the same time.
template <class Ending>
Template endingBurst(ui::Sprite sprite, float size, float seconds, Vec2 offset) {
    return [plain = burst(std::move(sprite), size, seconds, offset), seconds](Scene& scene, Vec3 at) -> Object& {
        Object& made = plain(scene, at);
        made.attach<Ending>(seconds);
        return made;
    };
}

}  // namespace

Object& worldObject(Scene& scene, Vec3 at) {
    Object& made = scene.world().add();
    made.position = at;
    return made;
}

void playBattleSound(const Scene& scene, const std::string& clip) {
    // The script serves only as a switch, looked up again for each sound; the engine plays the
    // clip.
    if (scene.find<combat::사냥터사운드>()) scene.engine().playEffect(clip);
}

void Lane::admit(Object& newcomer, float lift) {
    // Empty handles go first, since they would take up room and `front()` below could be one of
    // them.
    std::erase_if(occupants_, [](const Handle<Object>& other) { return !other; });
    if (occupants_.size() >= room_) {
        // With room for 3, a fourth arrival blanks the first and lifts the other two; with room
        // for 1, nobody is left to lift. The blanked object stays active, so its own script can
        // still end it.
        occupants_.front()->alpha = 0;
        occupants_.erase(occupants_.begin());
    }
    for (const auto& other : occupants_) other->box.y -= lift;
    occupants_.emplace_back(newcomer);
}

Template floatingText(FloatingText look) {
    return [look = std::move(look)](Scene& scene, Vec3 at) -> Object& {
        Object& made = worldObject(scene, at);
        const Style lettering = style::body.sized(look.size).in(look.color).outline();
        if (look.icon.empty()) {
            label(made, Rect::around({}, kLongestText, look.size * 1.4F), "", lettering).floating = true;
        } else {
            // At size 36 the icon is 46.8 pixels wide and spans -48.6 to -1.8, just left of the
            // text, which starts at 0.
            picture(made, Rect::around({-look.size * 0.7F, 0}, look.size * 1.3F, look.size * 1.3F), look.icon);
            label(made, {0, -look.size * 0.7F, 130, look.size * 1.4F}, "", lettering.left());
        }
        auto& script = made.attach<combat::일반데미지>();
        made.motion = [&script, offset = look.offset, rising = motion::floatUp(look.seconds, look.rise)](
                          platform::Pose& pose, float age) {
            // The script moves it to its place only in the next frame.
            if (!script.started())
                pose.offset = {offset.x * platform::kPixelsPerUnit, -offset.y * platform::kPixelsPerUnit};
            rising(pose, age);
        };
        script.DestroyTime = look.seconds;
        script.offset = look.offset;
        script.randompo = look.scatter;
        look.lane->admit(made, look.size * 1.1F);
        return made;
    };
}

Template burst(ui::Sprite sprite, float size, float seconds, Vec2 offset) {
    return [sprite = std::move(sprite), size, seconds, offset](Scene& scene, Vec3 at) -> Object& {
        Object& made = worldObject(scene, at);
        picture(made, Rect::around(offset, size, size), sprite).motion = motion::burst(seconds);
        return made;
    };
}

Template briefBurst(ui::Sprite sprite, float size, float seconds, Vec2 offset) {
    return endingBurst<combat::destroyovertime>(std::move(sprite), size, seconds, offset);
}

Template pooledBurst(ui::Sprite sprite, float size, float seconds, Vec2 offset) {
    return endingBurst<combat::Justpooling>(std::move(sprite), size, seconds, offset);
}

}  // namespace kit
