/*
 * Sells damage levels in two ways that share addLevel: one costs pieces and rebirth gems at a
 * rising price, the other a single ticket at a fixed one. Levels, damage, price and most balances
 * live in data히든던전, and each purchase ends by redrawing all the texts from them.
 */
#include "bosses/hidden_shop.hpp"

#include <algorithm>
#include <limits>

#include "state/conventions.hpp"
#include "state/korean_units.hpp"

namespace bosses {
namespace {

constexpr std::int64_t kDamagePerLevel = 987'654'321'098'765'432;
/// The price in rebirth gems, its double, still fits 32 bits.
constexpr int kHighestPiecePrice = std::numeric_limits<int>::max() / 2;

auto& data = data히든던전;

std::string 표시전환(const BigInt& value) {
    return state::koreanUnits(value);
}

BigInt piecePrice() {
    return data.히든데미지비용;
}

// Derived on each call and not stored, so it follows the piece price: 15 pieces go with 30 gems.
BigInt rebirthGemPrice() {
    return piecePrice() * 2;
}

}  // namespace

void 히든샵::히든업그레이드() {
    if (data.히든보조조각 < piecePrice() || DataController.환생보석 < rebirthGemPrice()) {
        state::showPopup(scene(), w_.재료부족);
        return;
    }
    // Both payments must come before the price is raised below, because each reads it afresh.
    data.히든보조조각 -= piecePrice();
    DataController.환생보석 -= rebirthGemPrice();
    addLevel();
    // Adds the level just reached: a price of 10 paid at level 4 becomes 15. The cap then holds
    // it.
    data.히든데미지비용 = std::min((piecePrice() + data.히든데미지레벨).toInt(), kHighestPiecePrice);
    텍스트나오기();
}

void 히든샵::히든강화권업그레이드() {
    if (!state::pay(data.히든강화권, 1)) {
        state::showPopup(scene(), w_.재료부족);
        return;
    }
    // The piece price stays put, but the level still counts later. At level 5 and price 15, a
    // ticket gives level 6, and the next paid level costs 15 and raises the price to 22.
    addLevel();
    텍스트나오기();
}

void 히든샵::addLevel() {
    data.히든데미지레벨 += 1;
    data.히든데미지 += kDamagePerLevel;
    w_.purchaseSound.play();
}

void 히든샵::텍스트나오기() {
    const BigInt next = std::max(data.히든데미지.get(), BigInt{}) + kDamagePerLevel;
    w_.스펙텍스트.text = "+" + 표시전환(data.히든데미지);
    w_.강화권.text = "현재 강화권: " + 표시전환(data.히든강화권) + "장";
    w_.보조조각.text = "현재 보조조각: " + 표시전환(data.히든보조조각) + "개";
    w_.환생보석.text = "현재 환생보석: " + 표시전환(DataController.환생보석) + "개";
    w_.조각비용.text = "조각 " + 표시전환(piecePrice()) + "개";
    w_.환생석비용.text = "환생석 " + 표시전환(rebirthGemPrice()) + "개";
    w_.칭호공격속도내용.text = fmt::format("Lv {}\n강화시 데미지: \n{}", data.히든데미지레벨, 표시전환(next));
}

void 히든샵::보조조각업() {
    for (auto* purse : {&data.히든보조조각, &data.히든강화권, &DataController.환생보석}) *purse += 1'000'000;
    텍스트나오기();
}

void 히든샵::초기화() {
    platform::store().deleteAll();
    텍스트나오기();
}

}  // namespace bosses
