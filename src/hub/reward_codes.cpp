/*
 * Compares the typed text with each known code in turn and pays, reloads or replaces the saved
 * game on a match. Codes that can be used up go through accepts(), which joins the text comparison
 * with a saved flag: 1 means still claimable, and another value brings up the message that it was
 * already received.
 */
#include "hub/reward_codes.hpp"

#include "hub/grants.hpp"
#include "hub/settings.hpp"

namespace hub {
namespace {

auto& data = DataController;

/// Puts a fully developed game in the place of the saved one.
void writeDeveloperProfile() {
    // Fits a 32-bit int, whose largest value is 2,147,483,647.
    constexpr int kDamage = 2'100'000'000;
    // The store is emptied before anything is granted, because wiping it afterwards would take the
    // new values along.
    platform::store().deleteAll();
    pay({
        {data.gold, 9'999'999'999},
        {data.gold2, 100'010'000},
        {data.보석, 300'000'000},
        {data.환생보석, 100'100'000},
        {data.보스티켓, 100'011'000},
        {data.의상조각, 500'000'000},
        {data.공격력증가물약, 100},
        {data.골드획득증가물약, 99},
        {data.칼경험치획득증가물약, 98},
        {data.보스처치물약, 97},
        {data.적생성딜레이감소물약, 96},
        {data.데미지, kDamage},
        {data.치명타데미지, kDamage},
        {data.데미지3차, 982'620'000'000'000'000},
    });
    data.더블어택데미지 += kDamage;
    data.데미지2차 += kDamage;
    data.치명타 += 3'200;
    data.더블어택확률 += 200;
    data.자동사냥속도 = 0.1F;
    data.환생횟수 = 12;
    data.도끼 = 400;
    data2.마스터칭호 = 1;
    data코스튬script.산타데미지 += 5;
    data코스튬script.산타경험치 += 5;
    data코스튬script.산타공격속도 += 5;
}

}  // namespace

// A text that doesn't match leaves the result label alone; a match whose flag isn't 1 writes the
// message and still returns false.
bool 보상입력::accepts(std::string_view code, int flag) const {
    if (w_.보상입력텍스트.text != code) return false;
    if (flag != 1) w_.결과텍스트.text = "이미 받으셨습니다";
    return flag == 1;
}

void 보상입력::보상클릭() {
    // A retired code pays nothing, but a player who once used it is still told so.
    const int retiredFlags[]{data.보상여부, data.경험치물약보상여부, data.일반보상여부, data.일반보상여부2};
    // Flags and retired codes pair up by index, so both lists must keep the same order. The answer
    // is dropped because only the message matters here.
    for (std::size_t index = 0; const int flag : retiredFlags) accepts(settings::retiredCodes.at(index++), flag);

    if (accepts(settings::reloadCode, data.일반보상여부3)) loadScene("main");
    if (accepts(settings::giftCode, data.일반보상여부4)) {
        // The list grows to seven grants: gold, boss tickets and 30 of each of the five potions.
        pay(withPotions({{data.gold, 9'999'999'999}, {data.보스티켓, 10'000}}, 30));
        // Once this is 0, entering the code again only brings up the message.
        data.일반보상여부4 = 0;
        loadScene("main");
    }
    if (w_.보상입력텍스트.text == settings::developerCode) {
        writeDeveloperProfile();
        loadScene("0");
    }
}

}  // namespace hub
