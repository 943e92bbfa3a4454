/*
 * Sells the relic and its further steps, and turns gems into random improvements. Purchases go
 * through buy, which checks the level condition before it takes the price, so a refused one costs
 * nothing. 메테오구매버튼 buys the relic at level 0 and draws from level 1 on. onFrame rebuilds the
 * display from the saved values in each frame, so a purchase itself sets no text beyond the draw's
 * result.
 */
#include "growth/relic_panel.hpp"

#include <algorithm>

#include "combat/meteor.hpp"
#include "state/conventions.hpp"

namespace growth {
namespace {

using combat::kRelicLevels;

constexpr auto& relicLevel = data2.메테오보유여부;
// A draw is refunded once the value has reached its limit.
constexpr float kDelayLimit = 2.7F;
constexpr std::int64_t kGoldLimit = 1'000'000'000'000;

bool shared() {
    return data2.메테오공유 >= 1;
}

std::string refund(int gems, std::string result) {
    DataController.보석 += gems;
    return result;
}

void complete(const 메테오구매::Step& step, const char* text) {
    step.텍스트.text = text;
    step.나머지.hide();
}

}  // namespace

bool 메테오구매::buy(bool allowed, Saved<BigInt>& purse, int price) {
    // A step that is not allowed shows the same shortage popup as one that is not covered.
    if (allowed && state::pay(purse, price)) return true;
    state::showPopup(scene(), w_.재료부족);
    return false;
}

void 메테오구매::메테오구매버튼() {
    // A negative level returns at once, with no price and no popup.
    if (relicLevel < 0 || !buy(true, DataController.보석, kDrawPrice)) return;
    if (relicLevel == 0) {
        relicLevel = 1;
        return;
    }
    w_.획득텍스트.text = 뽑기();
    // Hidden first so that a draw made while the effect still shows switches it on afresh.
    w_.raneffect.hide();
    w_.raneffect.show();
}

void 메테오구매::메테오레벨업() {
    if (buy(relicLevel == 1, DataController.환생보석, kEvolvePrice)) relicLevel += 1;
}

void 메테오구매::진화구매() {
    if (buy(relicLevel == 2, DataController.gold2, kAwakenPrice)) relicLevel += 1;
}

void 메테오구매::메테오공유() {
    const bool allowed = data2.메테오공유 == 0 && relicLevel >= kRelicLevels;
    if (buy(allowed, DataController.환생보석, kSharePrice)) data2.메테오공유 += 1;
}

std::string 메테오구매::뽑기() {
    const int lot = random().between(0, 119);
    // 0 to 20 holds 21 values and the next four ranges 20 each; what lies above 100 brings gold.
    if (lot <= 20) {
        if (data2.메테오딜레이 >= kDelayLimit) return refund(kDrawPrice, "메테오딜레이 <MAX> / 재료반납");
        data2.메테오딜레이 += 0.1F;
        return "메테오딜레이 -0.1초";
    }
    if (lot <= 40) {
        data2.메테오maxmp += 1;
        return "MAX MP +1";
    }
    if (lot <= 60) {
        data2.메테오꽝 += 1;
        return refund(kDrawPrice / 2, "꽝!! / 절반의재료반납");
    }
    if (lot <= 80) {
        data2.메테오mp소모 += 1;
        return "MP소모율 -1";
    }
    if (lot <= 100) {
        data2.메테오mp회복률 += 0.1F;
        return "초당 MP회복률 +0.1";
    }
    const int gold = random().between(1'000'000, 99'999'999);
    // Tested before adding, so the last draw may carry the total past the limit.
    if (data2.메테오골드획득 >= kGoldLimit) return refund(kDrawPrice, "골드획득량 <MAX> / 재료반납");
    data2.메테오골드획득 += gold;
    return fmt::format("히트시 추가골드획득량 +{}원", number::grouped(gold));
}

void 메테오구매::onFrame() {
    w_.메테오레벨.text = "LV. " + relicLevel.text();
    보유여부();
    텍스트공통();

    // A share shows as level 3 whatever the level; stage 0 gives place -1, which belongs to no
    // image.
    const int stage = shared() ? kRelicLevels : std::clamp(relicLevel.get(), 0, kRelicLevels);
    showOnly(w_.메테오이미지, stage - 1);
    w_.각성효과이미지.setActive(stage == kRelicLevels);
    w_.각성효과텍스트.text = shared() ? "공유효과\n추가메테오 +1\n공격시 추가공격 +1" : "각성효과\n추가메테오\n+1";
    if (stage >= 2) {
        w_.구매버튼.show();
        complete(w_.레벨업, "진화 완료");
    }
    if (stage == kRelicLevels) complete(w_.진화, "각성 완료");
    if (shared()) complete(w_.공유, "공유 완료");
}

void 메테오구매::보유여부() {
    const bool owned = relicLevel != 0;
    w_.보유.setActive(owned);
    w_.미보유.setActive(!owned);
    w_.구매여부텍스트.text = owned ? "뽑기" : "구매";
}

void 메테오구매::텍스트공통() {
    // The gold is multiplied as BigInt: 5,000,000 at level 2 reads 10,000,000.
    w_.설명텍스트.text = fmt::format(
        "\n발사딜레이: 3초 (-{}초)\nMAX MP: 100 (+{})\n초당 MP회복률: 1 (+{})\nMP소모: 20 (-{})\n"
        "히트시 추가골드획득: +{}원\n(추가골드획득 = 추가골드획득 * LV)\n\n꽝 당첨: {}번\n",
        number::n1(data2.메테오딜레이), number::general(data2.메테오maxmp - 100), data2.메테오mp회복률,
        data2.메테오mp소모, number::grouped(BigInt(data2.메테오골드획득) * relicLevel), data2.메테오꽝);

    constexpr std::array kTitles{"메테오의 유물", "메테오의 진화", "메테오의 각성"};
    if (relicLevel >= 1 && relicLevel <= kRelicLevels) w_.메테오제목.text = kTitles.at(relicLevel - 1);
    if (shared()) w_.메테오제목.text = "메테오의 각성(+공유)";
}

}  // namespace growth
