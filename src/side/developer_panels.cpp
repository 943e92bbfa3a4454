/*
 * Developer shortcuts that change values in DataController directly and show some of them. The two
 * full resets empty the store before they add their grants, then load a scene. Sword and axe are
 * handled as alternatives, so raising one can clear the other.
 */
#include "side/developer_panels.hpp"

namespace side {
namespace {

auto& data = DataController;

}  // namespace

const std::array<장갑1::Counter, 5> 장갑1::kLayers{{
    {"장갑", data코스튬script.장갑번호},
    {"모자", data코스튬script.모자번호},
    {"외뿔", data코스튬script.외뿔번호},
    {"기본꼬리", data코스튬script.기본꼬리번호},
    {"악마꼬리", data코스튬script.악마꼬리번호},
}};

void 장갑1::도끼플러스() {
    data.도끼 += 1;
    loadScene("main");
}

void 장갑1::초기화() {
    platform::store().deleteAll();
    data.환생보석 += 10'000'000;
    data.gold += 100'000'000'000;
    data.보석 += 1'000'000;
    data.보스처치물약 += 1'000'000;
    loadScene("2");
}

void 테스트::Delopen() {
    platform::store().deleteAll();
    data.gold += 999'999'999'999'999'999;
    data.보석 += 999'999'999'999'999'999;
    data.보스티켓 += 9'999'999;
    data.환생보석 += 99'999;
    data.gold2 += 100'000'000;
    loadScene("사냥터");
}

void ssss::onFrame() {
    w_.tt.text = "도끼" + data.도끼.text();
    w_.tt2.text = "칼" + data.칼.text();
}

// With the axe at 3, the first call gives axe 0 and sword 1, and the next gives sword 2.
void ssss::칼증가() {
    if (data.도끼 >= 1) {
        data.도끼 = 0;
        data.칼 = 1;
    } else {
        data.칼 += 1;
    }
}

void ssss::도끼증가() {
    if (data.칼 >= 1) {
        data.칼 = 0;
        data.도끼 = 1;
    } else if (data.도끼 >= 1) {
        data.도끼 += 1;
    }
}

void tttt::onFrame() {
    칼데미지.text = fmt::format("{}\n{}", number::grouped(data.데미지long1차), data.데미지long2차);
}

}  // namespace side
