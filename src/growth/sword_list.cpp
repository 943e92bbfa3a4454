/*
 * Moves the sword in hand along the list as countdowns run out, and redraws the list when
 * something has changed. In each frame onFrame first shows a popup that is due, then lets
 * completeSwords pass the finished swords, and last compares the sword and all countdowns with
 * shown_. A completion thus gets its popup in the following frame.
 */
#include "growth/sword_list.hpp"

#include <algorithm>

#include "state/conventions.hpp"

namespace growth {
namespace {

using combat::kSwords;

constexpr std::array<const char*, kSwords> kNames{
    "가이아(기본)", "우라노스", "폰토스",     "히페리온",   "헬리오스", "포이베",    "셀레네", "에오스",
    "크로노스",     "레아",     "아틀라스",   "닉스",       "에레보스", "네메시스",  "모모스", "므네므시네",
    "뮤즈",         "테티스",   "디오니소스", "헤가테",     "키르케",   "팔라스",    "스틱스", "에피메테우스",
    "프로테우스",   "네레우스", "에우노미아", "오케아노스", "호라이",   "모르페우스"};
constexpr int kHighestLabel = 18;
constexpr const char* kDone = "완료";
/// Far enough below 0 to show the popup in exactly one frame.
constexpr float kPopupDue = -0.01F;

auto& data = DataController;

bool runOut(int sword) {
    return data.칼경험치[sword] <= 0;
}

/// Completes every sword from this one on whose countdown has run out, and gives the one that is left in hand.
int completeSwords(int sword) {
    for (; sword < kSwords && runOut(sword); ++sword) data.칼레벨업 = kPopupDue;
    // The last sword has no successor to move to, so 칼레벨맥스 keeps its popup from falling due again
    // in every frame.
    if (runOut(sword) && data.칼레벨맥스 != 1) {
        data.칼레벨맥스 = 1;
        data.칼레벨업 = kPopupDue;
    }
    return sword;
}

}  // namespace

std::string swordTitle(int sword) {
    // From sword 18 on the label stays X18, apart from the two swords with words of their own.
    const std::string attack = fmt::format("공격력 X{}", std::min(sword, kHighestLabel));
    return fmt::format("{}\n{}", kNames.at(sword - 1), sword == 23 ? "비공개" : sword == 24 ? "히든" : attack);
}

void 칼경험치::onStart() {
    for (int sword = 1; sword <= kSwords; ++sword) {
        // Countdowns double from sword to sword, 100, 200, 400, so each bar needs its own maximum.
        row(sword).칼경험치bar.maxValue = static_cast<float>(swordCountdown(sword));
    }
}

void 칼경험치::onFrame() {
    if (data.칼레벨업 <= 0) state::showPopup(scene(), w_.칼레벨업판넬, 2.2F);
    data.칼레벨업 += deltaTime();

    // The clamp keeps the index valid: a saved 0 counts as sword 1.
    const int sword = completeSwords(std::clamp(data.칼.get().toInt(), 1, kSwords));
    if (data.칼 != sword) data.칼 = sword;

    Progress progress{sword};
    std::copy(data.칼경험치.begin(), data.칼경험치.end(), progress.begin() + 1);
    // shown_ starts as zeros and the sword is at least 1, so the first frame draws.
    if (std::exchange(shown_, progress) != progress) show(sword);
}

void 칼경험치::show(int sword) {
    // Fills every row with its count; 칼순서 then marks the earlier swords done and the lines below
    // rewrite the current row, so the order matters.
    칼슬라이더표시();
    칼순서();
    const bool maxed = runOut(sword);  // only the last sword stays in hand once it has run out
    row(sword).칼경험치표시.text = maxed ? kDone : fmt::format("남은몬스터: {}마리", data.칼경험치[sword]);
    w_.칼번호.text = w_.칼경험치메인표시.text = maxed ? "LV.MAX" : fmt::format("LV. {}", sword);
    w_.picture.sprite = w_.sprites({combat::Weapon::Kind::sword, sword});
}

void 칼경험치::칼순서() {
    const int current = data.칼.get().toInt();
    if (current < 1 || current > kSwords) return;
    장착버튼모두삭제();
    for (int sword = 1; sword <= current; ++sword) {
        row(sword).장착버튼.show();
        if (sword < current) row(sword).칼경험치표시.text = kDone;
    }
    w_.현재칼텍스트.text = swordTitle(current);
}

void 칼경험치::칼슬라이더표시() {
    for (int sword = 1; sword <= kSwords; ++sword) {
        ui::Slider& bar = row(sword).칼경험치bar;
        bar.setValue(static_cast<float>(data.칼경험치[sword]));
        row(sword).칼경험치표시.text = fmt::format("{}/{}", number::general(bar.maxValue), data.칼경험치[sword]);
    }
}

void 칼경험치::장착버튼모두삭제() {
    for (const Row& each : w_.rows) each.장착버튼.hide();
}

void 칼경험치::장비창칼경험치표시() {
    for (int sword = 1; sword <= kSwords; ++sword) {
        if (runOut(sword)) row(sword).칼경험치표시.text = kDone;
    }
}

}  // namespace growth
