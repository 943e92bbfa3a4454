#include "scenes/kit/monster_figure.hpp"

#include "scenes/kit/effects.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/widgets.hpp"
#include "state/conventions.hpp"

namespace kit {
namespace {

using platform::kPixelsPerUnit;

/// In world units. It holds the strike point, and lies across every path that a meteor can take.
constexpr Rect kVolume{0.9F, -1.2F, 1.8F, 2.2F};
constexpr float kGroundLine = 0.94F;  // of the picture's height

/// Remembers when its monster was last struck, and sounds its end.
class Flinch final : public Script {
public:
    void onEnable() override { struckAt_ = -1; }
    void onDisable() override {
        if (object().doomed() && struckAt_ >= 0) playBattleSound(scene(), "sounds/kill");
    }
    void onContact(Object& other) override {
        if (other.tag != state::tag::hit && other.tag != state::tag::meteor) return;
        // Under a hail of hits it would otherwise stay white.
        if (object().age() - struckAt_ >= 0.25F) struckAt_ = object().age();
    }
    /// From 1 as it is struck, down to 0.
    float strength() const { return 1 - motion::progress(object().age() - struckAt_, 0.12F); }

private:
    float struckAt_ = -1;
};

}  // namespace

MonsterFigure blankMonster(Scene& scene, Vec3 at, float size) {
    return blankMonster(scene.stage(), at, size);
}

MonsterFigure blankMonster(Object& parent, Vec3 at, float size) {
    const Scene& scene = parent.scene();
    Object& root = parent.add();
    root.position = at;
    root.tag = state::tag::monster;
    root.setTrigger({kVolume.x - at.x, kVolume.y - at.y, kVolume.w, kVolume.h});

    const Vec2 feet{kMonsterFeet.x - scene.world().box.x - at.x * kPixelsPerUnit,
                    kMonsterFeet.y - scene.world().box.y + at.y * kPixelsPerUnit};
    Object& body = root.add(Rect{feet.x - size / 2, feet.y - size * kGroundLine, size, size});
    body.pivot = {0.5F, kGroundLine};
    body.motion = [&flinch = root.attach<Flinch>()](platform::Pose& pose, float age) {
        motion::popIn(0.12F)(pose, age);
        motion::breathe(1.5F)(pose, age);
        const float struck = flinch.strength();
        pose.scale = {pose.scale.x * (1 + 0.1F * struck), pose.scale.y * (1 - 0.12F * struck)};
        pose.offset.x = 12 * struck;
        pose.flash = 0.55F * struck;
    };
    return {root, body};
}

Object& monsterFigure(Scene& scene, Vec3 at, ui::Sprite sprite, float size) {
    const auto [root, body] = blankMonster(scene, at, size);
    picture(body, body.area(), std::move(sprite));
    return root;
}

}  // namespace kit
