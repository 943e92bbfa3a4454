/*
 * Dresses the master hall and puts two doors under the decoration. Both doors run operations of a
 * single menu script, which is therefore attached before the doors are made. The doors hold no
 * rule of their own about who may enter: a tap goes straight to the script, which also has the
 * refusal message to show.
 */
#include "hub/mode_menu.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/kit/pets.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;

void addMaster(Object& parent) {
    ui::Image& rays = picture(parent, Rect::around({360, 620}, 680, 680), "effects/rays");
    rays.color = color::gold;
    rays.motion = motion::spin(24);
    dressedHero(parent, {350, 820}, 1.4F);
    petCompanion(parent, {100, 850}, 150);
    picture(parent, Rect::around({360, 312}, 150, 150), "icons/master").motion = motion::bob();
    Object& ribbon = card(parent, Rect::around({360, 890}, 600, 64), plate::glass);
    label(ribbon, ribbon.area().inset(8), "마스터 칭호를 얻은 칼잡이만 들어오는 곳", style::body.in(color::gold));
}

}  // namespace

void buildMasterHall(Scene& scene) {
    page(scene, "backdrops/master", "마스터 던전");
    addMaster(scene.screen());
    // The menu script takes a time text and a button image that this page does not display. Blank
    // ones are made under this offstage parent so that the script's references still have
    // something to point at.
    Object& unused = offstage(scene);
    auto& menu = scene.attach<hub::신메뉴입장>({
        .로딩이미지 = loadingCover(scene),
        .재료부족 = refusal("마스터 칭호가 필요합니다", "icons/crown"),
        .경험치던전시간 = label(unused, {}, ""),
        .버튼이미지 = picture(unused, {}, {}),
    });
    Button& dungeon = doorButton(scene.screen(), {28, 948, 664, 152}, "icons/hidden_dungeon", "히든 던전",
                                 "서른 단계의 수호자에게서 보조조각을 모아요");
    dungeon.plate->outlineColor = color::gold;
    dungeon.onTap(OPERATION(menu, 히든사냥터입장));
    doorButton(scene.screen(), {28, 1112, 664, 152}, "icons/hidden_shop", "히든 상점",
               "보조조각으로 히든 데미지를 강화해요")
        .onTap(OPERATION(menu, 히든상점));
}

}  // namespace scenes
