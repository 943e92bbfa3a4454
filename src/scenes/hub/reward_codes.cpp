/*
 * Builds the reward code dialog. The script gets the input field and an initially empty result
 * label, and the confirm button calls it. Opening and closing are left to the caller, which
 * receives the dialog.
 */
#include "hub/reward_codes.hpp"

#include "scenes/hub/panels.hpp"
#include "scenes/hub/reward_looks.hpp"

namespace scenes::village {

using namespace kit;

Dialog rewardCodeDialog(Scene& scene) {
    const Dialog sheet = dialog(scene, "보상 코드", 570);
    showpiece(sheet.body, {0, 0, 640, 200}, "icons/code");
    label(sheet.body, {0, 206, 640, 76}, "받은 코드를 그대로 입력해 주세요.\n대소문자와 띄어쓰기까지 같아야 합니다.");
    auto& script = scene.attach<hub::보상입력>({
        .보상입력텍스트 = textField(sheet.body, {0, 300, 640, kTouch}, "여기를 눌러 코드 입력"),
        .결과텍스트 = label(sheet.body, {0, 408, 640, 46}, "", style::body.in(color::danger)),
    });
    button(sheet.body, {180, 466, 280, 104}, "확인", Look::main).onTap(OPERATION(script, 보상클릭));
    return sheet;
}

}  // namespace scenes::village
