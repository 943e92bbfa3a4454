/*
 * Makes popups and floating texts from templates, takes payments and turns flags into visibility.
 */
#include "state/conventions.hpp"

namespace state {

Object& showPopup(Scene& scene, const Template& popup, float seconds) {
    Object& copy = popup(scene, kStrikePoint);
    copy.destroyAfter(seconds);
    return copy;
}

ui::Text& showText(Scene& scene, const Template& floatingText, Vec3 at, std::string text) {
    ui::Text& element = *floatingText(scene, at).element<ui::Text>();
    element.text = std::move(text);
    return element;
}

// A purse holding exactly the price pays and drops to zero; on false nothing has been taken.
bool pay(Saved<BigInt>& purse, const BigInt& price) {
    if (purse < price) return false;
    purse -= price;
    return true;
}

void followFlag(Object& object, int flag) {
    if (flag == 0 || flag == 1) object.setActive(flag == 1);
}

}  // namespace state
