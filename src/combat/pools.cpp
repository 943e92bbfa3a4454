/*
 * Reuses hidden copies of effect objects, so that showing one seldom has to create anything. A
 * copy counts as free while it is inactive, and Justpooling frees it by hiding it after its time.
 * The free functions find the scene's manager, which places the effect near the monster; without a
 * manager or a pool, nothing is shown.
 */
#include "combat/pools.hpp"

#include <algorithm>

namespace combat {

void Pool::grow(Scene& scene) {
    for (const Template& original : batch_) {
        Object& copy = original(scene, {});
        copy.hide();
        copies_.emplace_back(copy);
    }
}

void Pool::show(Scene& scene, const std::function<Vec3()>& place) {
    if (copies_.empty()) grow(scene);
    // Copies that no longer exist have an empty handle and are passed over.
    const auto free = std::ranges::find_if(copies_, [](const auto& copy) { return copy && !copy->active(); });
    if (free == copies_.end()) return;
    (*free)->position = place();
    (*free)->show();
    // Growing comes last because it can move the list's storage, which would leave the iterator to
    // the chosen copy invalid.
    if (free + 1 == copies_.end()) grow(scene);
}

void Poolingmanager::Hiteffectopen(float x, float y) {
    if (pooling_) pooling_->Hiteffectlist.show(scene(), [&] { return around(x, y, 0.5F, -1.5F, 0); });
}

void Poolingmanager::Dieeffectopen(float x, float y) {
    if (pooling_) pooling_->Dieeffectlist.show(scene(), [&] { return around(x, y, 0.5F, -0.5F, 0.5F); });
}

Vec3 Poolingmanager::around(float x, float y, float across, float lowest, float highest) const {
    const float u = scatter().uniform(-across, across);
    return {x + u, y + scatter().uniform(lowest, highest), 0};
}

void showHitEffect(const Object& monster) {
    const Vec3 at = monster.worldPosition();
    if (auto* manager = monster.scene().find<Poolingmanager>()) manager->Hiteffectopen(at.x, at.y);
}

void showDeathEffect(const Object& monster) {
    const Vec3 at = monster.worldPosition();
    if (auto* manager = monster.scene().find<Poolingmanager>()) manager->Dieeffectopen(at.x, at.y);
}

void Justpooling::release() {
    // A copy hidden early would otherwise keep its old timer, which could cut its next showing
    // short.
    cancelInvoke(&Justpooling::release);
    object().hide();
}

}  // namespace combat
