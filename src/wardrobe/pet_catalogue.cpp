/*
 * Lists the pets for sale and ties each to its saved ownership. The table is constant, but `owned`
 * is a reference, so a purchase made through an entry changes the saved game.
 */
#include "wardrobe/pet_catalogue.hpp"

namespace wardrobe {
namespace {

constexpr int kBasicPrice = 10'000;
constexpr int kRarePrice = 100'000;

}  // namespace

// Other code finds pets by position: 0 to 6 are basic, 7 to 10 upgrades and 11 special. Families
// count from 1, so 펫[1] stands at 0 and 업그레이드펫[1] at 7.
const std::array<PetOffer, combat::kPets> kPetOffers{{
    {"안드라", "지원군 호출", DataController.펫[1], kBasicPrice, "외눈박이박쥐구매", "펫1장착", "외눈박이박쥐"},
    {"벨라", "보스티켓 획득 +1", DataController.펫[2], kBasicPrice, "펫2구매", "펫2장착", "펫2설명"},
    {"엘린", "피버타임 -10%", DataController.펫[3], kBasicPrice, "펫3구매", "펫3장착", "펫3설명"},
    {"펠리체", "보석획득 +1", DataController.펫[4], kBasicPrice, "펫4구매", "펫4장착", "펫4설명"},
    {"글로리아", "골드획득 +1000만원", DataController.펫[5], kBasicPrice, "펫5구매", "펫5장착", "펫5설명"},
    {"제나", "칼경험치 +1", DataController.펫[6], kBasicPrice, "펫6구매", "펫6장착", "펫6설명"},
    {"케이트", "추가데미지", DataController.펫[7], kBasicPrice, "펫7구매", "펫7장착", "펫7설명"},
    {"로나", "공격력증가 X2", DataController.업그레이드펫[1], kRarePrice, "업그레이드펫1구매", "업그레이드펫1장착",
     "업그레이드1"},
    {"멜리사", "골드획득 X2", DataController.업그레이드펫[2], kRarePrice, "업그레이드펫2구매", "업그레이드펫2장착",
     "업그레이드2"},
    {"올리비", "보석획득 X2", DataController.업그레이드펫[3], kRarePrice, "업그레이드펫3구매", "업그레이드펫3장착",
     "업그레이드3"},
    {"라니아", "칼경험치증가 X2", DataController.업그레이드펫[4], kRarePrice, "업그레이드펫4구매", "업그레이드펫4장착",
     "업그레이드4"},
    {"유버튜뮤렌", "피퍼타임 -50%", DataController.뮤렌펫, kRarePrice, "뮤렌펫구매", "뮤렌펫장착", "뮤렌"},
}};

}  // namespace wardrobe
