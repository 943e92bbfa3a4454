#pragma once

#include "bosses/race_entry.hpp"
#include "scenes/kit/battle.hpp"

namespace scenes {

/// The race's entry panel over the lower screen, and the gauges of its fight.
struct EntrySheet {
    bosses::RaceEntry::Parts parts;
    Object& sheet;
    std::vector<std::reference_wrapper<ui::Image>> floors;
    kit::Button &single, &continuous, &close;
    ui::Text &hitPoints, &timeLeft;

    /// Gives the controls the operations of a race controller.
    template <class Controller>
    void bind(Controller& race) const {
        for (int row = 0; Object & floor : floors) {
            floor.onTap({platform::operationName(typeid(race), bosses::kStartFloors.at(row).choiceName),
                         [&race, row] { race.층선택(row); }});
            ++row;
        }
        single.onTap(OPERATION(race, 일회입장));
        continuous.onTap(OPERATION(race, 연속입장));
        parts.일회입장시작버튼.onTap(OPERATION(race, 보스입장일회));
        parts.연속입장시작버튼.onTap(OPERATION(race, 보스입장));
        close.onTap(OPERATION(race, 보스판넬닫기));
    }
};

/// `fight` is the hidden object that a start shows; the gauges go into it.
EntrySheet entrySheet(Object& fight, Object& hero);

}  // namespace scenes
