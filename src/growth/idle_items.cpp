/*
 * Sells idle items for gold, pays their income and rewards taps. onStart loads the saved record
 * before it starts the pay loop, which then rearms itself every second. PurchaseItem takes the
 * price, raises the level, derives income and price from the new level, and saves last so that the
 * record holds the results.
 */
#include "growth/idle_items.hpp"

#include <cmath>

#include "platform/body.hpp"
#include "state/conventions.hpp"

namespace growth {
namespace {

using number::grouped;

BigInt grown(int start, float factor, int level) {
    // The power is cut to a whole number before it multiplies: with 1.07 it stays 1 up to level 10
    // and is 2 at level 11.
    return BigInt(start) * number::truncated(std::pow(factor, static_cast<float>(level)));
}

}  // namespace

ItemButton::ItemButton(Wiring wiring) : w_(std::move(wiring)) {
    itemName = w_.itemName;
    startCurrentCost = w_.startCurrentCost;
}

void ItemButton::onStart() {
    DataController.LoadItemButton(*this);
    AddGoldLoop();
    UpdateUI();
}

void ItemButton::onFrame() {
    if (w_.canvasGroup.shown()) UpdateUI();
}

void ItemButton::AddGoldLoop() {
    if (isPurchased) DataController.gold += goldPerSec;
    // Rearmed even while unbought, so that a later purchase starts to pay; a second call from
    // elsewhere would run a second loop and double the income.
    invoke(&ItemButton::AddGoldLoop, 1);
}

void ItemButton::PurchaseItem() {
    if (!state::pay(DataController.gold, currentCost)) return;
    isPurchased = true;
    level = (BigInt(level) + 1).toInt();
    UpdateItem();
    UpdateUI();
    DataController.SaveItemButton(*this);
}

void ItemButton::UpdateItem() {
    // Income adds up over calls, so call this once per level.
    goldPerSec = (grown(w_.startGoldPerSec, upgradePow, level) + goldPerSec).toInt();
    currentCost = grown(startCurrentCost, costPow, level).toInt();
}

void ItemButton::UpdateUI() const {
    const std::string price = fmt::format("비용: {}원", grouped(currentCost));
    w_.itemDisplayer.text = fmt::format("{}/초\n{}", grouped(goldPerSec), price);
    w_.itemDisplayerlevel.text =
        fmt::format("{}\n+현재: {}레벨\n공격력: +{}\n{}", itemName, grouped(level), grouped(goldPerSec), price);
    w_.slider.maxValue = static_cast<float>(currentCost);
    w_.canvasGroup.alpha = isPurchased ? 1 : 0.6F;
    w_.colorImage.color = DataController.gold >= currentCost ? w_.upgradableColor : w_.notupgradableColor;
}

void ClickButton::OnClick() {
    DataController.gold += DataController.goldPerClick;
    Fire();
}

void ClickButton::Fire() {
    Object& coin = instantiate(돈이미지, object().worldPosition());
    coin.rotation = object().rotation;
    const Vec2 right = platform::Affine::turn(coin.rotation)({1, 0});  // on the screen, where y points down
    platform::Body::of(coin).addForce(Vec3{right.x, -right.y, 0} * (30 * movespeed));
    coin.destroyAfter(0.5F);
}

}  // namespace growth
