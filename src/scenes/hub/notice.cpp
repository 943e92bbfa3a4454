/*
 * Builds the notice dialog with its tips. Its own script handles the shortcut and the confirm
 * button, while the dialog is returned so that the caller can connect the close button and include
 * it among the dialogs it switches.
 */
#include "hub/panel_switches.hpp"
#include "scenes/hub/panels.hpp"
#include "scenes/hub/reward_looks.hpp"

namespace scenes::village {
namespace {

using namespace kit;

struct Tip {
    const char *icon, *heading, *text;
};
// The numbers in the headings are typed by hand and must follow the order here. Six rows of 120
// already take 720 of the 770 above the closing note, before the gaps between them.
constexpr Tip kTips[]{
    {"icons/gift", "1. 선물부터 받으세요", "마을 왼쪽의 우편, 첫 선물, 선물함에\n골드와 보석, 물약이 들어 있어요."},
    {"icons/hunt", "2. 사냥터로 떠나세요", "[사냥하기]에서 사냥터를 고르면 자동으로\n싸우며 골드와 경험치를 모아요."},
    {"icons/upgrade", "3. 더 강해지세요", "[강화]에서 골드와 보석으로 능력을 올리고\n더 높은 사냥터에 도전하세요."},
    {"icons/advert", "4. 버프를 더하세요",
     "사냥터에는 물약 효과가 늘 적용돼요.\n[광고]를 보면 10분 동안 버프가 더해져요."},
    {"icons/rebirth", "5. 환생하세요", "강화한 공격력을 내놓고 공격 배수를 얻어요.\n11번째 환생부터는 도끼를 들어요."},
    {"icons/crown", "6. 마스터가 되세요", "[모드]의 최종 보스에게서 마스터 칭호를\n얻으면 마스터 던전이 열려요."},
};

}  // namespace

Dialog noticeDialog(Scene& scene, Object& information) {
    const Dialog sheet = dialog(scene, "공지사항", 956);
    for (int place = 0; const auto& [icon, heading, text] : kTips) {
        Object& row = iconRow(sheet.body, cell({0, 0, 640, 120}, place++, 1), icon, heading);
        label(row, {120, 46, 508, 62}, text, style::small.sized(24).left());
    }
    label(sheet.body, {0, 770, 640, 68}, "진행 상황은 자동으로 저장됩니다.\n게임을 끈 동안에는 사냥도 시간도 멈춥니다.",
          style::note);

    auto& script = scene.attach<hub::공지사항>(sheet.root, information);
    shortcut(information, Side::right, 1, "공지", "icons/notice").onTap(OPERATION(script, 공지나오기));
    button(sheet.body, {180, 852, 280, 104}, "확인", Look::main).onTap(OPERATION(script, 공지숨기기));
    return sheet;
}

}  // namespace scenes::village
