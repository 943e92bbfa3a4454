/*
 * Offers the next rebirth, takes its price in gems and applies one row of a table of changes. 환생하기
 * pays before undergo resets anything, so a shortage costs no progress. undergo then raises the
 * saved count, from which the next price and the button on offer are both derived, and the main
 * scene is loaded.
 */
#include "growth/rebirth.hpp"

#include <algorithm>

#include "state/conventions.hpp"

namespace growth {
namespace {

constexpr Rebirth kKeepingChances{.resetsDamage = true};  // 공통주기6차
// Row n - 1 is rebirth n. A value left out is not set, so the fourth gives both chances but leaves
// 자동사냥속도 as the reset left it.
constexpr std::array<Rebirth, kRebirths> kTable{{
    {true, true},                  // 공통주기
    {true, true, 50},              // 공통주기2차
    {true, true, 100},             // 공통주기3차
    {true, true, 100, 50},         // 공통주기4차
    {true, true, 100, 100, 0.1F},  // 공통주기5차
    kKeepingChances,
    kKeepingChances,
    kKeepingChances,
    kKeepingChances,
    kKeepingChances,
    {.startsAxes = true},
}};

BigInt nextNumber() {
    return DataController.환생횟수 + 1;
}

void reset(auto&... properties) {
    (properties.reset(), ...);
}

/// 환생공통: what every rebirth does once it is paid for.
void undergo(const Rebirth& change) {
    auto& data = DataController;
    if (change.resetsDamage) {
        reset(data.데미지, data.치명타데미지, data.더블어택데미지);
        reset(data.일반데미지level, data.치명타데미지level, data.더블어택데미지level);
        reset(data.강화2차, data.강화2차level, data.데미지2차, data.데미지long2차, data.강화2차확률추가데미지);
        reset(data.데미지long최종, data.치명타데미지long최종, data.더블어택데미지long최종);
    }
    if (change.resetsChances) reset(data.치명타, data.더블어택확률, data.자동사냥속도);
    // Set after the resets, which would otherwise wipe the values given.
    if (change.치명타) data.치명타 = *change.치명타;
    if (change.더블어택확률) data.더블어택확률 = *change.더블어택확률;
    if (change.자동사냥속도) data.자동사냥속도 = *change.자동사냥속도;
    if (change.startsAxes) {
        data.도끼 = 1;
        data.칼 = 0;
        data.신칼경험치 = 1'000'000;
        data.몬스터경험치 = 0;
    }
    data.환생횟수 += 1;
}

}  // namespace

const Rebirth& rebirth(int number) {
    return kTable.at(number - 1);
}

int rebirthsDone() {
    return std::clamp(DataController.환생횟수.get().toInt(), 0, kRebirths);
}

void 환생::onStart() {
    const int done = rebirthsDone();
    // Places count from 0, so with 3 done, place 3 holds the button of rebirth 4.
    showOnly(w_.버튼, done);  // 버튼모두닫기, but for the next one
    w_.버튼아니오.setActive(done < kRebirths);
    w_.버튼max.setActive(done == kRebirths);
}

void 환생::onFrame() {
    w_.환생보석필요갯수.text = fmt::format("{}개", nextNumber());
    w_.환생여부텍스트.text = fmt::format("<{}번째> 환생 하시겠습니까?", nextNumber());
}

void 환생::환생하기(int number) {
    // The price follows the saved count, not number, which only picks the row: after 2 rebirths it
    // is 3 gems.
    if (!state::pay(DataController.환생보석, nextNumber())) {
        state::showPopup(scene(), w_.재료부족);
        return;
    }
    undergo(rebirth(number));
    판넬닫기();
}

}  // namespace growth
