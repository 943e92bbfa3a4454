/*
 * Follows the pets from the shop into battle. PetScene buys and chooses them by taps and reads the
 * outcome from the saved effect fields, the messages and the pictures. PetInBattle instead hunts
 * with one pet at a time and compares what the hunt really pays with a baseline in which a single
 * figure is changed. The choice is kept in data.펫현재 and outlives the scene, which is why tests can
 * also write it there before opening one. The rest covers prices, the opening of the upgrade pets,
 * the support unit's bullets and the bar's buttons.
 */
#include "combat/support_unit.hpp"
#include "scenes/kit/art.hpp"
#include "support/hunt_test.hpp"
#include "wardrobe/pet_bullet.hpp"
#include "wardrobe/pet_shop.hpp"

namespace {

class PetScene : public HuntTest {
protected:
    /// The effects that are not neutral.
    static std::string effects() {
        std::string found;
        const auto note = [&](const Saved<int>& effect, int neutral) {
            if (effect != neutral) found += fmt::format("{}={} ", effect.key(), effect);
        };
        auto& d = DataController;
        // Neutral at 0, while the multipliers below are neutral at 1. The order of both lists is
        // the order of the text, so an expected string with two effects has to follow it.
        for (auto* added :
             {&d.펫보스티켓, &d.펫피버타임, &d.펫보석, &d.펫골드, &d.펫칼경험치, &d.펫데미지, &d.뮤렌피버타임})
            note(*added, 0);
        for (auto* doubler :
             {&d.업그레이드펫데미지2배, &d.업그레이드펫골드2배, &d.업그레이드펫보석2배, &d.업그레이드펫칼경험치2배})
            note(*doubler, 1);
        return found;
    }
};

TEST_F(PetScene, EachOfTheTwelveIsBoughtChosenAndBroughtIntoBattle) {
    struct Case {
        std::string buy, select, text, effects;
    };
    const Case cases[]{
        {"외눈박이박쥐구매", "펫1장착", "지원군", ""},
        {"펫2구매", "펫2장착", "보스티켓 +1", "펫보스티켓=1 "},
        {"펫3구매", "펫3장착", "피버타임 -10%", "펫피버타임=10 "},
        {"펫4구매", "펫4장착", "보석 +1", "펫보석=1 "},
        {"펫5구매", "펫5장착", "골드 +1000만원", "펫골드=10000000 "},
        {"펫6구매", "펫6장착", "칼경험치 +1", "펫칼경험치=1 "},
        {"펫7구매", "펫7장착", "데미지 추가", "펫데미지=10000000 "},
        {"업그레이드펫1구매", "업그레이드펫1장착", "데미지 X2", "업그레이드펫데미지2배=2 "},
        {"업그레이드펫2구매", "업그레이드펫2장착", "골드획득 X2", "업그레이드펫골드2배=2 "},
        {"업그레이드펫3구매", "업그레이드펫3장착", "보석획득 X2", "업그레이드펫보석2배=2 "},
        {"업그레이드펫4구매", "업그레이드펫4장착", "칼경험치획득 X2", "업그레이드펫칼경험치2배=2 "},
        {"뮤렌펫구매", "뮤렌펫장착", "피버타임 -50%", "펫피버타임=50 뮤렌피버타임=1 "},
    };
    for (int number = 1; const Case& pet : cases) {
        SCOPED_TRACE(pet.buy);
        // Exactly the price, so that the purchase must leave 0. The first seven cost 10,000 and
        // the others 100,000. The passes build on each other: the upgrade pets can be bought only
        // because the seven before them are owned by then.
        data.보석 = number <= 7 ? 10'000 : 100'000;
        open("펫");
        EXPECT_FALSE(canPress("펫변경이미지." + pet.select));
        const BigInt chosenBefore = data.펫현재;
        press("펫." + pet.buy);
        EXPECT_EQ(data.보석, 0);
        EXPECT_EQ(data.펫현재, chosenBefore);
        if (number > 1) {
            // The number counts from 1 and the array from 0, so the pet before is at number - 2:
            // for pet 3 that is cases[1], pet 2.
            EXPECT_EQ(effects(), cases[number - 2].effects) << "the pet chosen before stays in force";
        }
        EXPECT_FALSE(canPress("펫." + pet.buy));
        press("펫변경이미지." + pet.select);
        EXPECT_TRUE(sees("펫효과: " + pet.text));
        wait(1.5);
        EXPECT_EQ(player::auditScreen(*this), "");

        enterEndlessFight();
        EXPECT_EQ(effects(), pet.effects);
        EXPECT_TRUE(sees("펫효과: " + pet.text));
        EXPECT_EQ(scene().find<combat::지원군>() != nullptr, number == 1);
        // Exactly one of the twelve pictures may show, so a pet left over from an earlier pass
        // would be noticed.
        for (int other = 1; other <= 12; ++other) EXPECT_EQ(seesPicture(kit::art::pet(other)), other == number);
        for (const char* menu : {"0", "main"}) {
            open(menu);
            EXPECT_TRUE(seesPicture(kit::art::pet(number))) << menu;
        }
        ++number;
    }
}

/// Takes a place in the pet table, or -1 for no pet.
class PetInBattle : public HuntTest, public testing::WithParamInterface<int> {
protected:
    using Figures = std::map<std::string, BigInt>;

    /// Hunts the first ground and notes the first hit, the first payout of each kind and the first fever.
    Figures hunt() {
        Figures seen;
        const std::pair<const char*, Saved<BigInt>&> purses[]{
            {"gold", data.gold}, {"gems", data.보석}, {"tickets", data.보스티켓}, {"experience", data.몬스터경험치}};
        enter("사냥터설명.사냥터1");
        // Six figures are gathered here: four purses, the damage and the kills to fever. The limit
        // of 36,000 frames ends a hunt in which one never comes, and the missing entry then fails
        // the comparison.
        for (int frame = 0, kills = 0; seen.size() < 6 && frame < 60 * 600; ++frame) {
            Figures before;
            for (const auto& [name, purse] : purses) before[name] = purse;
            frames(1);
            for (const auto& [name, purse] : purses) {
                // emplace keeps an entry that is already there, so only the first payout of each
                // purse is noted.
                if (purse > before[name]) seen.emplace(name, purse - before[name]);
            }
            // A rise in gold marks a kill, and the && counts only in those frames. Full hit points
            // less what is left give all the damage taken, which is the size of one hit if the
            // first blow kills.
            if (data.gold > before["gold"] && ++kills == 1) seen["damage"] = data.일반몬스터hp저장 - data.일반몬스터hp;
            if (data.피버적용유무 == 1) seen.emplace("kills to fever", kills);
        }
        standStill();
        // The hero has stopped by now, so a hit heard in the next two seconds comes from the
        // support unit.
        const int before = hits();
        wait(2);
        seen["support"] = hits() > before ? 1 : 0;
        return seen;
    }
};

TEST_P(PetInBattle, ChangesWhatItsTextSaysAndNothingElse) {
    // The entry at a place belongs to the pet at the same place of the pet table, and replaces one
    // figure of the baseline. Place 4 adds 10,000,000 to the usual 50 gold, which makes
    // 10,000,050; places 2 and 11 take 10% and 50% off 100 kills, leaving 90 and 50.
    const std::pair<const char*, int> changes[]{
        {"support", 1},       {"tickets", 2},    {"kills to fever", 90}, {"gems", 2},
        {"gold", 10'000'050}, {"experience", 4}, {"damage", 40'000'200}, {"damage", 400},
        {"gold", 100},        {"gems", 2},       {"experience", 4},      {"kills to fever", 50},
    };
    Figures expected{{"gold", 50},    {"gems", 1},    {"tickets", 1},         {"experience", 2},
                     {"damage", 200}, {"support", 0}, {"kills to fever", 100}};
    data.데미지 = 99;  // the second tier adds 1
    data.치명타 = -1;
    data.신칼경험치 = 1'000'000;  // the sword stays as it is
    data.보석 = 100'000;
    if (const int index = GetParam(); index >= 0) {
        // A basic pet must not be owned yet, or it could not be bought. An upgrade pet is on sale
        // only when all basic ones are owned.
        for (auto& basic : data.펫) basic = index >= wardrobe::kBasicPets ? 1 : 0;
        open("펫");
        press(fmt::format("펫.{}", wardrobe::kPetOffers.at(index).buy));
        press(fmt::format("펫변경이미지.{}", wardrobe::kPetOffers.at(index).select));
        expected[changes[index].first] = changes[index].second;
    }
    EXPECT_EQ(hunt(), expected);
}

// Range leaves out its end, so this runs the baseline without a pet at -1 and then places 0 to
// kPets - 1.
INSTANTIATE_TEST_SUITE_P(EveryPet, PetInBattle, testing::Range(-1, combat::kPets));

TEST_F(PetScene, SendingTheBasicPetsAwaySparesAnUpgradePet) {
    // Pet 5 is a basic one, pet 8 the first upgrade pet. Only the choice is written, so the
    // doubled damage that remains for 8 was put in force by opening the scene.
    for (const auto& [pet, left] : {std::pair{5, ""}, {8, "업그레이드펫데미지2배=2 "}}) {
        data.펫현재 = pet;
        open("펫");
        scene().find<wardrobe::펫>()->공통삭제();
        EXPECT_EQ(effects(), left);
    }
}

TEST_F(PetScene, OneGemShortBuysNothing) {
    data.보석 = 9'999;
    open("펫");
    press("펫.펫2구매");
    EXPECT_TRUE(sees("보석이 부족합니다"));
    EXPECT_EQ(data.보석, 9'999);
    EXPECT_EQ(data.펫[2], 0);
}

TEST_F(PetScene, UpgradePetsCanBeViewedAtOnceAndOpenAtSevenWithoutTheSpecialPet) {
    // Six of the seven basic pets. 뮤렌펫 is owned too but does not count as the seventh, so the
    // upgrade pets stay closed until pet 7 is bought with the 10,000 gems.
    for (int pet = 1; pet <= 6; ++pet) data.펫[pet] = 1;
    data.뮤렌펫 = 1;
    data.보석 = 10'000;
    open("펫");
    press("펫변경이미지.업그레이드2");
    EXPECT_TRUE(sees("\n골드획득 X2\n") && sees("100,000개"));
    // Looking at a pet does not choose it.
    EXPECT_EQ(data.펫현재, 0);
    EXPECT_TRUE(sees("펫 7개를 모두 모으면 오픈됩니다"));
    EXPECT_FALSE(canPress("펫.업그레이드펫2구매"));
    press("펫.펫7구매");
    EXPECT_TRUE(sees("오픈되었습니다"));
    EXPECT_TRUE(canPress("펫.업그레이드펫2구매"));
}

TEST_F(PetScene, EachBulletOfTheSupportUnitLandsOneHit) {
    data.펫현재 = 1;
    enterEndlessFight();
    standStill();
    const auto inFlight = [this] { return scene().find<wardrobe::펫총알충돌>() != nullptr; };
    // Lets one bullet come and go, so that the count starts between two bullets. The two frames
    // after it give its hit time to be heard before the baseline is read.
    ASSERT_TRUE(waitUntil(inFlight) && waitUntil(std::not_fn(inFlight)));
    frames(2);
    const int before = hits();
    const auto start = scene().frameCount();
    constexpr int kBullets = 100;
    for (int bullet = 0; bullet < kBullets; ++bullet)
        ASSERT_TRUE(waitUntil(inFlight, 0.6) && waitUntil(std::not_fn(inFlight), 0.3));
    wait(0.1);
    EXPECT_EQ(hits() - before, kBullets);
    // Frames / 60 / bullets gives the seconds from one bullet to the next: 100 bullets in 2760
    // frames are 0.46.
    EXPECT_NEAR(static_cast<double>(scene().frameCount() - start) / 60 / kBullets, 0.46, 0.03);
}

TEST_F(PetScene, TheBarCountsTheDungeonDownAndOpensTheHuntChoice) {
    // The half second shows that the countdown drops fractions: 2.5 reads as 2.
    data.경험치던전시간 = 2.5F;
    open("펫");
    press("펫판넬.경험치던전");
    EXPECT_TRUE(sees("경험치던전\n2초"));
    wait(2.5);
    EXPECT_TRUE(sees("경험치\n던전"));

    EXPECT_FALSE(canPress("펫판넬.진짜사냥하기"));
    press("펫판넬.사냥하기");
    EXPECT_EQ(player::auditScreen(*this), "");
    // The same button opens and closes the choice, so the second tap shuts it and the third opens
    // it again.
    press("펫판넬.사냥하기");
    EXPECT_FALSE(canPress("펫판넬.진짜사냥하기"));
    press("펫판넬.사냥하기");
    press("펫판넬.진짜사냥하기");
    EXPECT_EQ(scene().name(), "사냥터선택");
}

TEST_F(PetScene, TheBarsDoorsLeadToTheirScenes) {
    data.경험치던전시간 = -1;
    for (const auto& [door, name] : {std::pair{"돌아가기", "main"},
                                     {"강화", "강화"},
                                     {"장비", "장비"},
                                     {"유물", "유물"},
                                     {"환생", "환생"},
                                     {"의상", "코스튬2"},
                                     {"보스", "BOSS"},
                                     {"경험치던전", "경험치던전"}}) {
        open("펫");
        press(fmt::format("펫판넬.{}", door));
        EXPECT_EQ(scene().name(), name);
    }
    // The dungeon has to stay the last door of the list: entering it sets its time to 3000, and
    // the tolerance allows for a clock that already runs.
    EXPECT_NEAR(data.경험치던전시간, 3000, 0.1);
}

}  // namespace
