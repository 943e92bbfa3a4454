#include "scenes/hub/panels.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "wardrobe/skin_display.hpp"

namespace scenes::village {

using namespace kit;

void addFigure(Object& parent) {
    const HeroFigure hero = heroFigure(parent, {350, 722}, 1.1F);
    hero.root.attach<wardrobe::Justcostumemain>(hero.skins);
}

}  // namespace scenes::village
