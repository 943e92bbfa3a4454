/*
 * Refreshes the texts from the saved state in each frame, then unlocks the slots up to the axe
 * reached.
 */
#include "growth/equipment_panel.hpp"

#include "growth/rebirth.hpp"

namespace growth {

void 장비스크립트::onFrame() {
    const auto& data = DataController;
    w_.장비창레벨텍스트.text = "LV." + data.신칼경험치넘버.text();
    w_.장비창데미지텍스트.text = "누적 추가데미지: " + number::grouped(data.신칼데미지);
    w_.장비창도끼레벨텍스트.text = "LV." + data.도끼.text();
    const bool open = rebirthsDone() == kRebirths;
    w_.장비창오픈텍스트ob.setActive(!open);
    w_.장비창오픈텍스트.text = open ? "오픈되었습니다" : "환생 MAX시 오픈됩니다";
    장비여부();
}

void 장비스크립트::장비여부() {
    const int reached = DataController.도끼.get().toInt();
    // level is the slot's number, from 1: at axe 3 this opens slots 1 to 3 and returns at the
    // fourth.
    for (int level = 1; const AxeSlot& slot : w_.slots) {
        if (level++ > reached) return;
        slot.이미지.color = {};
        slot.자물쇠.hide();
        slot.텍스트판넬.show();
    }
}

}  // namespace growth
