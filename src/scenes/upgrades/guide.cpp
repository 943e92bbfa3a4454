/*
 * Explains the damage formula and the prices on cards of an icon, a name and a few lines of words.
 * The guide dialog stacks two pages in one body, and its script receives both along with the
 * title, which starts empty. The dialog for the third enhancement borrows one card from the guide
 * and adds live prices, which it reads from DataController again at each refresh.
 */
#include "scenes/upgrades/guide.hpp"

#include <span>

#include "growth/third_enhancement.hpp"
#include "growth/upgrade_displays.hpp"
#include "hub/panel_switches.hpp"
#include "scenes/kit/page.hpp"

namespace scenes {
namespace {

using namespace kit;

struct Entry {
    const char *icon, *name, *words;
};

// The words are fixed text and follow no constant, so a changed rule or price has to be changed
// here or in kCosts too. Seven cards of 110 with gaps of 6 end at 806, which leaves room for the
// page's button at 816.
constexpr Entry kFormula[]{
    {"icons/plus", "공격력 합계", "기본 + 2차 + 3차 공격력 + 추가데미지\n추가데미지 = 무기 추가데미지 + 펫 데미지"},
    {"icons/rebirth", "배수", "(환생 횟수 + 1) x (도끼 레벨 + 1)\nx 확률 배수 x 펫 배수"},
    {"icons/critical_chance", "확률 배수",
     "치명타와 더블어택 확률의 합이 100%면 3배\n그 뒤로 100%마다 +1, 100% 미만은 1배"},
    {"icons/damage", "기본 공격", "공격력 합계 x 배수 + 추가데미지"},
    {"icons/critical_damage", "치명타", "치명타 값 = (공격력 합계 + 치명타 데미지) x 2\n치명타 값 x 배수 + 추가데미지"},
    {"icons/double_damage", "더블어택 (치명타일 때만 발동)",
     "(치명타 값 + 더블어택 데미지) x 3 x 배수 + 추가데미지\n도끼: 무기 추가데미지를 한 번 더, 최대 900경"},
    {"icons/buff_attack", "전투 중", "물약, 광고, 피버타임, 의상의 배수가\n모든 공격에 한 번 더 곱해집니다"},
};

// The third enhancement has to stay last, since addThirdTierCosts takes the last entry.
constexpr Entry kCosts[]{
    {"icons/damage", "기본 공격력", "골드: 현재 수치 x 2\n레벨 x 40씩 올라 20억까지"},
    {"icons/critical_damage", "치명타 데미지", "골드: 현재 수치 x 3\n레벨 x 30씩 올라 20억까지"},
    {"icons/double_damage", "더블어택 데미지", "골드: 현재 수치 x 4\n레벨 x 20씩 올라 20억까지"},
    {"icons/critical_chance", "확률", "치명타는 보석 100개, 더블어택은 보석 500개\n0.5%씩 올라 200%까지"},
    {"icons/speed", "자동사냥 속도", "LV 50까지 보석 100만개\n그 뒤로 LV 150까지 보석 1000만개"},
    {"icons/tier_2", "2차 강화 (해제: 보석 1만개)", "골드: 2차 공격력 x 3, 보석: 레벨 / 10\n레벨 x 20씩 올라 20억까지"},
    {"icons/tier_3", "3차 강화", "골드: 기본 + 2차 + 3차 공격력\n보석: 레벨 / 10 + 100, 레벨 x 100씩 상승"},
};

ui::Text& addEntry(Object& page, int place, const Entry& entry) {
    Object& row = card(page, cell({0, 0, 640, 110}, place, 1, 6));
    picture(row, {14, 19, 68, 68}, entry.icon);
    label(row, {96, 6, 532, 34}, entry.name, style::heading.sized(26).left());
    return label(row, {96, 40, 532, 60}, entry.words, style::small.left());
}

Object& addPage(Object& body, std::span<const Entry> entries) {
    Object& page = group(body);
    for (int place = 0; const Entry& entry : entries) addEntry(page, place++, entry);
    return page;
}

}  // namespace

void addGuide(Scene& scene) {
    const Dialog guide = dialog(scene, "", 912);
    Object& formula = addPage(guide.body, kFormula);
    Object& costs = addPage(guide.body, kCosts);
    auto& script = scene.attach<growth::데미지넘버>({guide.title, formula, costs, guide.root});
    button(formula, {120, 816, 400, kTouch}, "비용안내 보기", Look::gem, "icons/cost")
        .onTap(OPERATION(script, 비용안내));
    button(costs, {120, 816, 400, kTouch}, "데미지 공식 보기", Look::gem, "icons/formula")
        .onTap(OPERATION(script, 데미지공식));
    guide.close.onTap(OPERATION(script, 공통삭제));

    button(scene.screen(), {612, kCurrencyBarHeight + 8, kTouch, kTouch}, "안내", Look::quiet, "icons/formula")
        .onTap(OPERATION(script, 데미지공식));
}

void addThirdTierCosts(Object& opener) {
    // The height of 458 is exactly four cards: 4 x 110 + 3 x 6.
    const Dialog costs = dialog(opener.scene(), "3차 강화 비용", 458);
    const auto addPrice = [&](int place, const char* icon, const char* name, int times) {
        ui::Text& words = addEntry(costs.body, place, {icon, name, ""});
        // Multiplies the price of the next single step, so with times at 10 a price of 300 gems
        // reads 3,000, whatever the later steps would cost. times is copied, because this refresh
        // outlives the call.
        words.refresh = [&words, times] {
            words.text = fmt::format("골드 {}원\n보석 {}개", number::n0(DataController.데미지3차최종비용 * times),
                                     number::n0(DataController.강화3차보석비용 * times));
        };
    };
    addEntry(costs.body, 0, std::end(kCosts)[-1]);
    addPrice(1, "icons/upgrade", "한 번 강화", 1);
    addPrice(2, "icons/speed", "10배 강화", growth::강화3차::kTenfold);
    addEntry(
        costs.body, 3,
        {"icons/gold_bar", "금괴", "골드가 모자라면 1개가 100경 골드로 바뀝니다\n쓰고 남은 만큼은 골드로 남습니다"});
    auto& script = opener.scene().attach<hub::비용안내>(costs.root);
    opener.onTap(OPERATION(script, 비용판넬나오기));
    costs.close.onTap(OPERATION(script, 비용판넬닫기));
}

}  // namespace scenes
