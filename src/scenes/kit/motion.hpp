#pragma once

#include "state/prelude.hpp"

/// Ways for things to move that change nothing but their look.
namespace kit::motion {

using platform::Motion;
using platform::Pose;

/// From 0 to 1 over `seconds`, then 1.
float progress(float age, float seconds);
/// Eases 0 to 1 so that it slows toward the end.
float settle(float progress);
/// The same, going a little past 1 on the way.
float overshoot(float progress);
/// From -1 to 1 and back, once every `period` seconds.
float wave(float age, float period);

/// Stretches and squashes slightly; set the pivot at the feet.
Motion breathe(float period = 1.8F);
Motion bob(float pixels = 8, float period = 2);
Motion pulse(float amount = 0.04F, float period = 1.2F);
Motion spin(float secondsPerTurn);
/// A panel's entrance: it rises a little and fades in.
Motion easeIn();
/// Grows from nothing with a bounce.
Motion popIn(float seconds = 0.25F);
/// Grows quickly and fades away.
Motion burst(float seconds);
/// A floating text: it pops, rises and fades.
Motion floatUp(float seconds, float pixels);
Motion both(Motion first, Motion second);

}  // namespace kit::motion
