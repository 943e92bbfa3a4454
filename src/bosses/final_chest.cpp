/*
 * Opening the chest starts a chain of delayed calls: the title roll comes first, then 전체랜덤 pays
 * one reward per call until the count is used up and the totals are shown. Rewards go straight
 * into the saved balances, while the 최종 fields only add up what the closing panel prints. The
 * title's chance is a stored number that a separate script resets and displays.
 */
#include "bosses/final_chest.hpp"

#include "bosses/final_boss.hpp"
#include "state/conventions.hpp"

namespace bosses {

void 최종보스보물상자::open() {
    if (opened()) return;
    텍스트();
    // From here on opened() is true, so another tap cannot start a second chain.
    ++랜덤갯수;
    w_.exits.hide();
    마스터칭호획득();
}

void 최종보스보물상자::마스터칭호획득() {
    // The chance itself still wins: at 300, a draw of 300 succeeds and 301 fails.
    if (DataController.최종보스광고확률 < random().between(1, 999))
        return announceAndGoOn("마스터칭호 획득 실패!!!", {1, 0, 0});
    data2.마스터칭호 = 1;
    if (auto* hall = find<최종보스>()) hall->마스터칭호여부();
    w_.fanfare.play();
    announceAndGoOn("마스터칭호 획득 성공!!!", {1, 1, 1});
}

void 최종보스보물상자::전체랜덤() {
    // The last reward also schedules a call, and that one finds nothing left and ends the chain.
    if (보상정산 <= 0) return sumUp();
    const int draw = random().between(1, 8);
    if (draw == 8) return 환생보석획득();
    // Draws 4 to 6 give gems, while 1 to 3 and 7 give gold.
    draw >= 4 && draw <= 6 ? 보석획득() : 골드획득();
}

void 최종보스보물상자::텍스트() {
    w_.상단피텍스트.text = fmt::format("남은 보상..{}개", 보상정산);
}

void 최종보스보물상자::골드획득() {
    const auto amount = static_cast<std::int64_t>(random().uniform(1e10F, 1e12F));
    최종골드 += pay({"골드", "원", DataController.gold, {1, 1, 0}}, amount);
}

void 최종보스보물상자::보석획득() {
    최종보석 += pay({"보석", "개", DataController.보석, {1, 0, 1}}, random().between(50'000, 999'999));
}

void 최종보스보물상자::환생보석획득() {
    최종환생보석 += pay({"환생보석", "개", DataController.환생보석, {0, 0.7F, 1}}, random().between(1, 3));
}

void 최종보스보물상자::티켓획득() {
    pay({"티켓", "장", DataController.보스티켓, {1, 1, 1}}, random().between(1, 99));
}

void 최종보스보물상자::의상조각획득() {
    최종의상조각 += pay({"의상조각", "개", DataController.의상조각, {0, 1, 0}}, random().between(1, 4));
}

std::int64_t 최종보스보물상자::pay(const Reward& reward, std::int64_t amount) {
    // Counted down before the text is redrawn, so the display already leaves this reward out.
    --보상정산;
    텍스트();
    reward.purse += amount;
    announceAndGoOn(fmt::format("{}획득\n+{}{}", reward.name, number::n0(amount), reward.unit), reward.color);
    return amount;
}

// Both outcomes of the title roll and every payment pass through here, which keeps the chain
// going.
void 최종보스보물상자::announceAndGoOn(std::string message, Color color) {
    state::showText(scene(), w_.데미지텍스트, {}, std::move(message)).color = color;
    invoke(&최종보스보물상자::전체랜덤, 0.5F);
}

void 최종보스보물상자::sumUp() {
    w_.골드최종텍스트.text = "+" + number::n0(최종골드) + "원";
    w_.보석최종텍스트.text = "+" + number::n0(최종보석) + "개";
    w_.의상조각최종텍스트.text = "+" + number::n0(최종의상조각) + "개";
    w_.환생보석최종텍스트.text = "+" + number::n0(최종환생보석) + "개";
    w_.마스터칭호텍스트.text =
        data2.마스터칭호 >= 1 ? "+마스터칭호 보유중\n(중복적용은 되지 않습니다)" : "마스터칭호 획득실패";
    setActive({w_.보상판넬, w_.exits}, true);
    object().hide();
}

void 칭호획득확률광고::onStart() {
    DataController.최종보스광고확률 = kBaseChance;
    텍스트표시();
    // Repeated so that a later change to the stored chance shows up.
    invokeRepeating(&칭호획득확률광고::텍스트표시, 1, 1);
}

void 칭호획득확률광고::텍스트표시() {
    칭호확률텍스트.text = fmt::format("칭호획득확률: {}%", DataController.최종보스광고확률 / 10);
}

}  // namespace bosses
