/*
 * Assembles the hub scene. Nearly everything hangs under the `information` group, which is also
 * passed to the dialogs' scripts, so it must exist before them. The dialogs are created before the
 * script that switches between them, and the settings rows after it. The panel sounds come last,
 * once the panels have been added.
 */
#include "combat/final_damage.hpp"
#include "hub/settings.hpp"
#include "scenes/hub/adverts.hpp"
#include "scenes/hub/exchange.hpp"
#include "scenes/hub/panels.hpp"
#include "scenes/kit/panel_sounds.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;
using namespace village;

/// The five dialogs of which one is open at a time.
void addDialogs(Scene& scene, Object& information) {
    const Dialog adverts = addAdverts(scene, information);

    const Dialog settings = settingsDialog(scene);
    const Dialog shop = rewardCodeDialog(scene);
    const Dialog guide = noticeDialog(scene, information);

    const Dialog exchange = dialog(scene, "거래소", 1000);
    fillExchange(exchange, information);

    auto& script = scene.attach<hub::설정나오기숨기기>({
        .광고판넬 = adverts.root,
        .설정판넬 = settings.root,
        .샵판넬 = shop.root,
        .공지판넬 = guide.root,
        .거래소판넬 = exchange.root,
        .정보창관련 = information,
        .otherGamePage = std::string(hub::settings::otherGamePage),
    });
    fillSettings(scene, settings.body, script);
    // The numbers are places in a column shared with other builders: goals, mail and the two gifts
    // use 1 to 4 on the left, notice and stats 1 and 3 on the right. A number used twice puts two
    // shortcuts on top of each other.
    shortcut(information, Side::left, 0, "광고", "icons/advert").onTap(OPERATION(script, 광고판넬보기));
    shortcut(information, Side::right, 0, "설정", "icons/settings").onTap(OPERATION(script, 설정판넬보기));
    shortcut(information, Side::right, 2, "코드", "icons/code").onTap(OPERATION(script, 샵판넬보기));
    shortcut(information, Side::right, 4, "거래소", "icons/exchange").onTap(OPERATION(script, 거래소판넬보기));
    // The exchange is left out because `fillExchange` has already connected its close button to
    // its own script.
    for (const Dialog& each : {adverts, settings, shop, guide}) each.close.onTap(OPERATION(script, 모두닫기));
}

}  // namespace

void buildHub(Scene& scene) {
    backdrop(scene, "backdrops/village");
    music(scene);
    scene.attach<combat::damageall>();
    Object& information = group(scene.screen());
    Object& figure = group(information);
    addFigure(figure);
    addBoardAndDoors(scene, information);
    addStats(scene, information);
    addDialogs(scene, information);
    addGoals(scene, information);
    addMailbox(scene, information);
    addStarterGift(scene, information, figure);
    addGiftBox(scene, information);
    panelSounds(scene);
}

}  // namespace scenes
