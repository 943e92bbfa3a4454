#include "growth/weapon_windows.hpp"
#include "scenes/hub/panels.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "wardrobe/skin_display.hpp"

namespace scenes::village {

using namespace kit;

void addFigure(Object& parent) {
    const HeroFigure hero = heroFigure(parent, {350, 722}, 1.1F);
    hero.root.attach<wardrobe::Justcostumemain>(hero.skins);
    for (const combat::SwingArm& arm : hero.arms) {
        hero.root.attach<growth::칼변경정보창>({arm.무기, art::weapon});
    }
}

}  // namespace scenes::village
