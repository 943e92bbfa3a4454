#pragma once

#include "scenes/kit/widgets.hpp"

namespace kit {

struct TimeBar {
    ui::Slider& slider;
    ui::Text& text;
};

/// The time left in a fight, under the hit points in a battle's gauges.
inline TimeBar timeBar(Object& gauges) {
    ui::Slider& slider = bar(gauges, {116, 58, 490, 38}, Color::hex(0x2FA9D6));
    picture(gauges, {86, 52, 50, 50}, "icons/clock");
    return {slider, label(slider, slider.area(), "", style::body.outline())};
}

}  // namespace kit
