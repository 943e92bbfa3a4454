/*
 * Shows the auto-hunt speed, level and price every frame, and on the button trades gems for one
 * more step. The ceiling is kept by swapping the price button for the top-level one once the speed
 * reaches 20.
 */
#include "hunting/speed_upgrade.hpp"

#include "state/conventions.hpp"

namespace hunting {
namespace {

constexpr float kTopSpeed = 20;

int stepPrice() {
    return DataController.신자동사냥속도 <= 10 ? 1'000'000 : 10'000'000;
}

}  // namespace

void 자동사냥비용::onFrame() {
    // Speed 2 counts as 0%, so 2.5 reads 50% ->60%.
    const float percent = (DataController.신자동사냥속도 - 2) * 100;
    w_.레벨.text = "LV\n" + DataController.자동사냥레벨.text();
    w_.설명.text = fmt::format("{}% ->{}%", number::truncated(percent), number::truncated(percent + 10));
    맥스유무();
    w_.비용텍스트.text = fmt::format("{}만개", stepPrice() / 10'000);
}

void 자동사냥비용::자동사냥비용버튼() {
    if (!state::pay(DataController.보석, stepPrice())) {
        state::showPopup(scene(), w_.재료부족);
        return;
    }
    DataController.신자동사냥속도 += 0.1F;
    DataController.자동사냥레벨 += 1;
}

void 자동사냥비용::맥스유무() {
    const bool fastest = DataController.신자동사냥속도 >= kTopSpeed;
    w_.비용버튼.setActive(!fastest);
    w_.맥스레벨버튼.setActive(fastest);
}

}  // namespace hunting
