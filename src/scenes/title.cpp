/*
 * Lays out the opening screen and connects it to one script, which holds an initially empty label
 * and the hero's animator. The start button and the developer shortcut both call that script, so
 * it has to be attached before either tap is bound. The shortcut exists only if the engine's
 * developer flag is set while the scene is being built.
 */
#include "hub/title.hpp"

#include "platform/engine.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/kit/pets.hpp"
#include "scenes/scenes.hpp"

namespace scenes {

using namespace kit;

void buildTitle(Scene& scene) {
    backdrop(scene, "backdrops/title");
    music(scene);
    Object& screen = scene.screen();
    picture(screen, {40, 150, 640, 320}, "title/logo").motion = motion::bob(8, 3);

    const HeroFigure hero = dressedHero(screen, {350, 900}, 1.35F);
    petCompanion(screen, {116, 1000}, 170);
    // The motion below and the title script share this one animator.
    auto& cheer = hero.root.attach<platform::Animator>(platform::Animator::Clip{.trigger = "click", .seconds = 0.9F});
    hero.root.motion = [&cheer](platform::Pose& pose, float) {
        pose.offset.y = -70 * std::abs(motion::wave(cheer.normalisedTime(), 1));  // two hops
    };

    Button& start = button(screen, {150, 1010, 420, 132}, "게임 시작", Look::main, "icons/hunt");
    start.icon->motion = motion::pulse(0.08F);
    auto& title =
        scene.attach<hub::씬전환>({&label(screen, {60, 1150, 600, 56}, "", style::body.sized(30).outline()), &cheer});
    start.onTap(OPERATION(title, Mainscene));
    scene.attach<hub::버전코드>(label(screen, {500, 1228, 200, 36}, "", style::small.right().outline()));
    scene.attach<hub::화면꺼짐방지>();

    if (scene.engine().developer) {
        button(screen, {12, 12, 112, kTouch}, "개발자", Look::quiet, "icons/developer")
            .onTap(OPERATION(title, changescene, "2"));
    }
}

}  // namespace scenes
