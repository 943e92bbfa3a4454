/*
 * Formats the currencies and battle stats into their labels. One writer serves both styles of
 * currency bar, and the digit function passed to it decides how a zero looks. The timed bar and
 * the stats card each write once at the start and then queue their own next run, so the texts
 * trail the data by up to about half a second.
 */
#include "hub/currency_bars.hpp"

#include "combat/final_damage.hpp"
#include "state/korean_units.hpp"
#include "state/multipliers.hpp"

namespace hub {
namespace {

using number::grouped;

std::string neverBlank(const BigInt& amount) {
    return amount > 0 ? grouped(amount) : "0";
}

void writeAmounts(const CurrencyTexts& texts, std::string (*digits)(const BigInt&)) {
    texts.골드.text = digits(DataController.gold) + "원";
    texts.보석.text = digits(DataController.보석) + "개";
    texts.보스티켓.text = digits(DataController.보스티켓) + "장";
    texts.환생보석.text = digits(DataController.환생보석) + "개";
    // This stock goes through neverBlank whichever digit function was passed, so it reads 0 in
    // both styles.
    texts.골드스타.text = neverBlank(DataController.gold2) + "원";
}

/// 기본데미지단위표시, 치명타단위표시 and 더블어택단위표시: the unit label of a final damage.
std::string 단위표시(const BigInt& damage) {
    return fmt::format("(단위: {})", state::leadingUnit(damage));
}

// Gives two lines: the grouped damage with its rounded chance in percent, then the unit label.
std::string withChance(const BigInt& damage, float chance) {
    return fmt::format("{} ({}%)\n{}", grouped(damage), number::groupedRounded(chance), 단위표시(damage));
}

}  // namespace

void CurrencyTexts::write() const {
    writeAmounts(*this, grouped);
}

void CurrencyTexts::writeWithZeros() const {
    writeAmounts(*this, neverBlank);
}

void 상단UI스크립트::상단텍스트() {
    texts_.write();
    invoke(&상단UI스크립트::상단텍스트, 0.5F);
}

void UIManager::onStart() {
    auto& data = DataController;
    // Lifts the double attack's final damage to at least the critical one: with 300 critical and
    // 200 double, double becomes 300. It runs before the first 상단ui(), so the card never shows the
    // lower value from before the lift.
    if (data.더블어택데미지long최종 < data.치명타데미지long최종)
        data.더블어택데미지long최종 = data.치명타데미지long최종;
    상단ui();
}

void UIManager::상단ui() {
    const auto& data = DataController;
    w_.currencies.writeWithZeros();
    // The label shows the product of both multipliers, so 5 and 2 read X10.
    w_.적용배수텍스트.text = fmt::format("현재적용배수\nX{}", state::attackMultiplier() * combat::growthMultiplier());
    w_.정보설명2.text = fmt::format(
        "기본공격: {}\n{}\n\n 치명타: {}\n더블어택: {}\n\n환생횟수: {}번\n보스 처치횟수: {}마리",
        grouped(data.데미지long최종), 단위표시(data.데미지long최종), withChance(data.치명타데미지long최종, data.치명타),
        withChance(data.더블어택데미지long최종, data.더블어택확률), grouped(data.환생횟수), grouped(data.신보스처치수));
    invoke(&UIManager::상단ui, 0.5F);
}

}  // namespace hub
