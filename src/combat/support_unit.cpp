/*
 * Adds up frame time until a random wait has passed, then fires and draws the next wait.
 */
#include "combat/support_unit.hpp"

namespace combat {

void 지원군::onFrame() {
    총알딜레이시간 += deltaTime();
    if (총알딜레이시간 < 랜덤시간) return;
    instantiate(총알, {-0.5F, 0.86F, 0}).destroyAfter(1);
    랜덤시간 = random().uniform(0.3F, 0.6F);
    총알딜레이시간 = 0;
}

}  // namespace combat
