/*
 * Counts a visit down in steps of 0.1 s and, half a second after it runs out, presses the exit
 * button of whichever exit script the scene holds.
 */
#include "hunting/exits.hpp"

namespace hunting {

void Exptimer::onStart() {
    Timeropen();
    invokeRepeating(&Exptimer::Timeropen, 0, kStep);
}

void Exptimer::Textopen() {
    w_.timerslider.maxValue = timermaxvalue;
    w_.timerslider.setValue(timervalue);
    w_.timertext.text = number::n1(timervalue) + "/s";
}

void Exptimer::Timeropen() {
    timervalue -= kStep;
    Textopen();
    if (timervalue > 0) return;
    w_.closepanel.show();
    invoke(&Exptimer::Delayopen, 0.5F);
    w_.timertext.text = "종료!";
}

void Exptimer::Delayopen() {
    if (auto* exits = find<사냥터나가기>()) exits->사냥터나가기버튼();
}

}  // namespace hunting
