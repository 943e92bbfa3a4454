/*
 * Shows one tab's panel at a time and hands an ultra tab's hit-point coefficient to the catalogue.
 */
#include "hunting/difficulty_tabs.hpp"

#include "hunting/catalogue.hpp"

namespace hunting {

void 사냥선택::onStart() {
    버튼(0);
    setActive(w_.자물쇠, true);
}

void 사냥선택::버튼(int tab) {
    for (int index = 0; const auto& [panel, image] : w_.tabs) {
        const bool chosen = index++ == tab;
        panel.setActive(chosen);
        image.color = Color::grey(chosen ? 1 : 0.7F);
    }
    const int coefficient = kDifficulties.at(tab).coefficient;
    // A tab of fixed grounds has coefficient 0 and leaves the catalogue's last ultra coefficient
    // in place.
    if (auto* catalogue = find<사냥터설명>(); catalogue && coefficient != 0) catalogue->스테이지계수 = coefficient;
}

void 사냥선택::메뉴열기() {
    메뉴 = 1 - 메뉴;
    showOnly(w_.메뉴판넬, 메뉴);
    w_.버튼텍스트.text = 메뉴 == 0 ? ">" : "<";
}

}  // namespace hunting
