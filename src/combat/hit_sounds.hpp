#pragma once

#include "combat/hit_roll.hpp"
#include "platform/audio.hpp"

namespace combat {

struct HitSounds {
    platform::AudioSource &기본어택사운드, &치명타사운드, &더블어택사운드;

    /// Plays the kind's sound if a hit has asked for it, and takes the request.
    bool serve(HitKind kind) const;
};

/// Plays every hit sound that was asked for, and the meteor's.
class 사냥터사운드 final : public Script {
public:
    struct Wiring {
        HitSounds hits;
        platform::AudioSource& Meteo;
    };
    explicit 사냥터사운드(Wiring wiring) : w_(wiring) {}
    void onFrame() override;
    void Meteosound() const { w_.Meteo.play(); }

private:
    Wiring w_;
};

/// The older player: one hit sound a frame, the critical one first.
class sounds final : public Script {
public:
    explicit sounds(HitSounds hits) : hits_(hits) {}
    void onStart() override { 사운드초기화(); }
    void onFrame() override;
    void 사운드초기화();

private:
    HitSounds hits_;
};

}  // namespace combat
