/*
 * Ties the advert panel to the village's information block, starts its offers and returns their
 * window.
 */
#include "scenes/hub/adverts.hpp"

#include "scenes/kit/advert_panel.hpp"

namespace scenes::village {

kit::Dialog addAdverts(Scene& scene, Object& information) {
    const kit::AdvertPanel offers(scene, information, information.add(Rect{153, 226, 414, 34}));
    offers.run<hub::New>();
    return offers.window();
}

}  // namespace scenes::village
