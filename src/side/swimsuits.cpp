/*
 * Shows which swimsuits are owned and sells them for gold. Numbers run from 1, so the ownership
 * slots are indexed by the number itself and the prices by one less.
 */
#include "side/swimsuits.hpp"

#include "state/conventions.hpp"

namespace side {
namespace {

constexpr int kOwned = 10;

}  // namespace

bool ownsSwimsuit(int number) {
    return DataController.수영복[number] == kOwned;
}

void swimfile::onFrame() {
    for (int number = 1; ui::Text * status : w_.수영복텍스트) status->text = ownsSwimsuit(number++) ? "보유" : "미보유";
}

void swimfile::수영복클릭(int number) {
    // Ownership is tested first, so picking an owned swimsuit never reaches the payment.
    if (!ownsSwimsuit(number) && !state::pay(DataController.gold, kSwimsuitPrices.at(number - 1))) {
        w_.돈부족텍스트.text = "돈없음";
        w_.돈부족판넬.show();
        w_.콘테스트참가버튼.hide();
        return;
    }
    DataController.수영복[number] = kOwned;
    w_.콘테스트참가텍스트.text = fmt::format("수영복{} 콘테스트 참가", number);
    w_.콘테스트참가버튼.show();
}

}  // namespace side
