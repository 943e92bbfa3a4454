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
}

void 보물상자::open() {
    w_.보물상자이미지.hide();
    w_.지원군판넬.show();
}

}  // namespace hunting
