/*
 * Gathers a menu's music and newly added effect sounds into one script.
 */
#include "scenes/kit/panel_sounds.hpp"

#include "scenes/kit/widgets.hpp"

namespace kit {

growth::audioplayonshot& panelSounds(Scene& scene) {
    // The members are filled in the order written, so the music is looked up before the effects
    // add audio sources of their own.
    return scene.attach<growth::audioplayonshot>({
        .배경소리 = *scene.find<platform::AudioSource>(),
        .somesound = sound(scene, "sounds/button"),
        .일반데미지 = sound(scene, "sounds/hit"),
        .치명타데미지 = sound(scene, "sounds/critical"),
        .더블어택데미지 = sound(scene, "sounds/double"),
        .레벨업 = sound(scene, "sounds/level_up"),
    });
}

}  // namespace kit
