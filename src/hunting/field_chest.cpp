/*
 * Advances saved clocks each frame to show and hide the chest and to run the sun's bullets. The
 * barrage runs while 해시간 is 0; the start of the scene and the end of the sun's time both set it to
 * 1.
 */
#include "hunting/field_chest.hpp"

namespace hunting {
namespace {

constexpr float kAppearsAt = 200;
constexpr float kLeavesAt = 210;
constexpr float kSunSeconds = 60;

auto& data = DataController;

}  // namespace

void 보물상자스크립트::onStart() {
    data.해시간 = 1;
    data.해시간딜레이 = -1;
    w_.해시간슬라이더.maxValue = kSunSeconds;
    w_.해시간슬라이더.setValue(kSunSeconds);
}

void 보물상자스크립트::onFrame() {
    data.보물상자시간 += deltaTime();
    data.해시간딜레이 -= deltaTime();
    data.해시간마감시간 -= deltaTime();
    // Tested before the appearing time, since 210 also passes that test and the chest would never
    // be put away.
    if (data.보물상자시간 >= kLeavesAt) {
        w_.보물상자이미지.hide();
        data.보물상자시간 = 0;
    } else if (data.보물상자시간 >= kAppearsAt) {
        w_.보물상자이미지.show();
    }
    if (data.해시간마감시간 < 0) {
        w_.해이펙트.hide();
        w_.해시간슬라이더ob.hide();
    }
    if (sunBarrageRuns()) stepBarrage();
}

void 보물상자스크립트::stepBarrage() {
    data.해시간마감시간 -= deltaTime();
    w_.해시간슬라이더.setValue(data.해시간마감시간);
    w_.해시간슬라이더Text.text = fmt::format("{}초", number::truncated(data.해시간마감시간));
    if (data.해시간마감시간 < 0) {
        data.해시간 = 1;
        data.해시간딜레이 = -0.1F;
    } else if (data.해시간딜레이 <= 0) {
        instantiate(w_.bullet1, object().worldPosition());
        // Draws a fresh wait for each bullet, between 0.2 and 0.6 s.
        data.해시간딜레이 = random().uniform(0.2F, 0.6F);
    }
}

void 보물상자::open() {
    w_.보물상자이미지.hide();
    w_.지원군판넬.show();
}

}  // namespace hunting
