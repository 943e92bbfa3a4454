#pragma once

#include "state/prelude.hpp"

namespace combat {

/// Hidden copies of a few templates, shown again instead of made anew.
class Pool {
public:
    explicit Pool(std::vector<Template> batch) : batch_(std::move(batch)) {}

    void grow(Scene& scene);
    /// Shows the first free copy where the place says, asked only once a copy is found; with none free the request
    /// is dropped. Taking the last one adds a batch.
    void show(Scene& scene, const std::function<Vec3()>& place);
    void show(Scene& scene, Vec3 at) {
        show(scene, [at] { return at; });
    }
    std::size_t size() const { return copies_.size(); }

private:
    std::vector<Template> batch_;
    std::vector<Handle<Object>> copies_;
};

/// The three pools of a battle scene.
class Pooling final : public Script {
public:
    struct Wiring {
        std::vector<Template> Hiteffectob, Dieeffectob, Bulletob;
    };
    explicit Pooling(Wiring wiring)
        : Hiteffectlist(std::move(wiring.Hiteffectob)),
          Dieeffectlist(std::move(wiring.Dieeffectob)),
          Bulletlist(std::move(wiring.Bulletob)) {}

    Pool Hiteffectlist, Dieeffectlist, Bulletlist;

    void Hiteffectgo() { Hiteffectlist.grow(scene()); }
    void Dieeffectgo() { Dieeffectlist.grow(scene()); }
    void Bulletgo() { Bulletlist.grow(scene()); }
};

/// Shows pooled effects around a monster.
class Poolingmanager final : public Script {
public:
    void onStart() override { pooling_ = find<Pooling>(); }
    void Hiteffectopen(float x, float y);
    void Dieeffectopen(float x, float y);

private:
    /// Up to that far to either side, and between those heights.
    Vec3 around(float x, float y, float across, float lowest, float highest) const;

    Handle<Pooling> pooling_;
};

// The same at a monster's own place, through its scene's manager.
void showHitEffect(const Object& monster);
void showDeathEffect(const Object& monster);

/// Hides its pooled copy, and so frees it, some time after each showing.
class Justpooling final : public Script {
public:
    explicit Justpooling(float seconds) : time(seconds) {}
    void onEnable() override { invoke(&Justpooling::release, time); }
    void onDisable() override { release(); }

private:
    void release();

    float time;
};

}  // namespace combat
