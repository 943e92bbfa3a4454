#pragma once

#include "scenes/kit/theme.hpp"

/// Templates for what flashes up in the world.
namespace kit {

/// A new, empty object at a place in the world. Its children's boxes are pixels from that place.
Object& worldObject(Scene& scene, Vec3 at);

/// A sound of the fight: silent while the battle's sound script is switched off.
void playBattleSound(const Scene& scene, const std::string& clip);

/// Keeps things that come faster than they fade from piling up: each newcomer lifts the earlier ones and puts the
/// oldest out of sight.
class Lane {
public:
    explicit Lane(std::size_t room = 1) : room_(room) {}
    void admit(Object& newcomer, float lift = 0);

private:
    std::size_t room_;
    std::vector<Handle<Object>> occupants_;
};

struct FloatingText {
    float size = 36;
    Color color = color::text;
    Vec3 offset{0, 1, 0};  ///< from where it is made, in units
    Vec3 scatter{};        ///< how far it may stand off at random
    float rise = 50;       ///< pixels
    float seconds = 0.5F;
    ui::Sprite icon{};  ///< before a short text
    std::shared_ptr<Lane> lane = std::make_shared<Lane>();
};
/// A text that rises and removes itself.
Template floatingText(FloatingText look);

/// A picture that bursts and fades; whoever makes it removes it.
Template burst(ui::Sprite sprite, float size, float seconds, Vec2 offset = {});
/// The same, which removes itself.
Template briefBurst(ui::Sprite sprite, float size, float seconds, Vec2 offset = {});
/// The same for a pool: it hides itself.
Template pooledBurst(ui::Sprite sprite, float size, float seconds, Vec2 offset = {});

}  // namespace kit
