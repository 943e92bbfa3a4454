#pragma once

#include "state/prelude.hpp"

namespace growth {

/// An idle item: once bought, it pays gold every second for as long as its scene is open.
class ItemButton final : public Script, public state::ItemRecord {
public:
    struct Wiring {
        std::string itemName;
        int startCurrentCost = 1;
        int startGoldPerSec = 1;
        ui::Text &itemDisplayer, &itemDisplayerlevel;
        Object& canvasGroup;
        ui::Slider& slider;
        ui::Image& colorImage;
        Color upgradableColor{0, 0, 1}, notupgradableColor{1, 0, 0};
    };
    explicit ItemButton(Wiring wiring);
    void onStart() override;
    void onFrame() override;

    void PurchaseItem();
    void UpdateItem();
    void UpdateUI() const;
    void AddGoldLoop();

private:
    static constexpr float costPow = 3.14F;
    static constexpr float upgradePow = 1.07F;

    Wiring w_;
};

/// Pays a little gold for a tap, and throws a coin the way its object is turned.
class ClickButton final : public Script {
public:
    explicit ClickButton(Template coin) : 돈이미지(std::move(coin)) {}
    void OnClick();
    void Fire();

private:
    static constexpr float movespeed = 5;

    Template 돈이미지;
};

}  // namespace growth
