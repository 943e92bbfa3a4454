/*
 * Builds the settings dialog in two steps: first its frame, sized for the rows to come, then the
 * rows, once the script they call exists. The rows for the store page and the other game appear
 * only if their page is set, and both steps must test the same conditions.
 */
#include "hub/settings.hpp"

#include "hub/app_controls.hpp"
#include "hub/title.hpp"
#include "scenes/hub/panels.hpp"

namespace scenes::village {
namespace {

using namespace kit;

constexpr Rect kFirstRow{0, 0, 640, 128};
constexpr float kGap = 10;
constexpr float kVersionHeight = 40;

// Each state has an indicator and a button, and the two states lie in the same places, so the
// script has to show one of each pair at a time.
void addSoundSwitch(Scene& scene, Object& body) {
    Object& row = card(body, kFirstRow);
    const auto indicator = [&](ui::Sprite icon, std::string text, Color tone) -> Object& {
        Object& made = row.add(Rect{0, 0, 420, kFirstRow.h});
        picture(made, {22, 18, 88, 88}, std::move(icon));
        label(made, {134, 20, 280, 84}, std::move(text), style::heading.in(tone).left());
        return made;
    };
    const Rect place{432, 14, 192, kTouch};
    const hub::소리끄기켜기::Wiring wiring{
        .상태온 = indicator("icons/sound_on", "소리 켜짐", color::done),
        .상태오프 = indicator("icons/sound_off", "소리 꺼짐", color::secondary),
        .상태온버튼 = button(row, place, "켜기", Look::done),
        .상태오프버튼 = button(row, place, "끄기"),
    };
    auto& script = scene.attach<hub::소리끄기켜기>(wiring);
    // The indicators work as toggles: tapping the one for sound on calls the operation for off,
    // and the other way round. The buttons do what their captions say.
    wiring.상태온.onTap(OPERATION(script, 전체끄기));
    wiring.상태오프.onTap(OPERATION(script, 전체켜기));
    wiring.상태온버튼.onTap(OPERATION(script, 소리켜기));
    wiring.상태오프버튼.onTap(OPERATION(script, 소리끄기));
}

}  // namespace

Dialog settingsDialog(Scene& scene) {
    // The three fixed rows are sound, guide and quit. The index after the last row gives the top
    // of the version line: with no optional rows 3 * 138 + 40 = 454, with both 5 * 138 + 40 = 730.
    const int rows = 3 + (hub::settings::storePage.empty() ? 0 : 1) + (hub::settings::otherGamePage.empty() ? 0 : 1);
    return dialog(scene, "설정", cell(kFirstRow, rows, 1, kGap).y + kVersionHeight);
}

void fillSettings(Scene& scene, Object& body, hub::설정나오기숨기기& panels) {
    addSoundSwitch(scene, body);
    // Row 0 is the sound switch. Each door takes the next number when it is made, so a skipped row
    // leaves no gap.
    int rows = 1;
    const auto door = [&](ui::Sprite icon, std::string title, std::string about) -> Button& {
        return doorButton(body, cell(kFirstRow, rows++, 1, kGap), std::move(icon), std::move(title), std::move(about));
    };
    door("icons/notice", "게임 방법", "처음이라면 읽어 보세요").onTap(OPERATION(panels, 공지판넬보기));
    if (!hub::settings::storePage.empty()) {
        auto& review = scene.attach<hub::리뷰>(hub::settings::storePage);
        door("icons/review", "리뷰 쓰기", "스토어 페이지를 엽니다").onTap(OPERATION(review, 리뷰쓰기));
    }
    if (!hub::settings::otherGamePage.empty())
        door("icons/star", "다른 게임", "스토어 페이지를 엽니다").onTap(OPERATION(panels, 라벤토링크));
    auto& quit = scene.attach<hub::게임종료>();
    door("icons/quit", "게임 종료", "진행 상황은 자동으로 저장됩니다").onTap(OPERATION(quit, 게임종료버튼));
    scene.attach<hub::버전코드>(label(body, {0, body.box.h - kVersionHeight, 640, kVersionHeight}, "", style::note));
}

}  // namespace scenes::village
