/*
 * Adds the stats dialog and the script that gets the hub's changing texts: the currency bar, the
 * multiplier card and the stats sheet. The card belongs to `information`, while the sheet lies
 * inside the dialog.
 */
#include "scenes/hub/panels.hpp"
#include "scenes/hub/reward_looks.hpp"

namespace scenes::village {

using namespace kit;

void addStats(Scene& scene, Object& information) {
    Button& opener = shortcut(information, Side::right, 3, "정보", "icons/stats");
    const Dialog stats = simpleDialog(scene, opener, "내 정보", 740);
    showpiece(stats.body, {0, 0, 640, 180}, "icons/equipment");
    Object& sheet = card(stats.body, {0, 200, 640, 540});
    Object& multiplier = card(information, {210, 130, 300, 84}, plate::glass);
    scene.attach<hub::UIManager>({
        .currencies = currencyBar(scene).texts,
        .적용배수텍스트 = label(multiplier, multiplier.area().inset(8), "", style::body.in(color::gold)),
        .정보설명2 = label(sheet, sheet.area().inset(20), "", style::body.sized(30).wrapping()),
    });
}

}  // namespace scenes::village
