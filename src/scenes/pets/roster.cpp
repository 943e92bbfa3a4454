/*
 * Builds the scrolling roster of pets and collects references to the parts that other code must
 * switch or connect. A card has a pressable upper part for viewing and a lower strip where the
 * buy, equip and equipped controls share one place. The upgrade pets also get a lock cover, and
 * their two looks are gathered in separate lists. No tap is set and no ownership is read here.
 */
#include "scenes/kit/pets.hpp"
#include "scenes/pets/panels.hpp"

namespace scenes::pets {
namespace {

using namespace kit;
using wardrobe::kBasicPets;
using wardrobe::kSpecialPetIndex;

// The card height also fixes kNoticeTop: two rows of 216 with a gap of 6 after each make 444. The
// three constants have to change together.
constexpr Rect kFirstCard{0, 0, 160, 216};
constexpr Rect kAction{6, 114, 148, kTouch};
constexpr float kNoticeTop = 444;

/// The special pet fills up the basic pets' rows; the upgrade pets have a row of their own, under the notice.
Rect placeOf(int index) {
    // Basic pets use their own index as the cell, and the special pet takes the one right after
    // them, whatever its index is.
    if (index < kBasicPets || index == kSpecialPetIndex) return cell(kFirstCard, std::min(index, kBasicPets), 4, 6);
    // The count starts again at the first index after the basic pets. The row begins at 492: the
    // notice at 444, its height of 42 and a gap of 6.
    return cell({0, kNoticeTop + 48, kFirstCard.w, kFirstCard.h}, index - kBasicPets, 4, 6);
}

void addEntry(Object& rows, int index, Roster& roster) {
    const wardrobe::PetOffer& offer = wardrobe::kPetOffers.at(index);
    Object& entry = card(rows, placeOf(index));
    // The view ends where the action strip starts, so a tap on a button does not land on it as
    // well.
    Object& view = entry.add(Rect{0, 0, kFirstCard.w, kAction.y});
    makePressable(view);
    card(view, {7, 7, 146, 102}, {color::raised, 14});
    picture(view, {36, 2, 88, 88}, petSprite(index));
    label(view, {8, 83, 144, 26}, offer.name, style::small.outline());

    // Buy and owned hang under one group, so an upgrade pet's controls can be hidden together
    // without touching their own states.
    Object& actions = group(entry);
    Object& buy = priceButton(actions, kAction, "구매", "icons/gem", number::n0(offer.price), Look::gem);
    Object& owned = group(actions);
    picture(owned, {120, 10, 30, 30}, "icons/check");
    Object& select = button(owned, kAction, "장착");
    // Both the equip button and the badge are inside `owned`, so neither shows for a pet whose
    // `owned` is off. They cover the same rectangle as the buy button, which is why one at a time
    // should be active.
    Object& chosen = group(owned);
    stateBadge(chosen, kAction, "장착중");
    card(chosen, chosen.area(), plate::chosen);
    setActive({buy, chosen}, false);
    roster.entries.push_back({view, buy, owned, select, chosen});

    // The remaining pets are the upgrade ones. They enter both lists in the same order, with the
    // controls in one and the cover over them in the other.
    if (index < kBasicPets || index == kSpecialPetIndex) return;
    roster.revealed.emplace_back(actions);
    roster.locked.emplace_back(lockCover(entry, kAction, "펫 7개 필요"));
}

}  // namespace

Roster addRoster(Scene& scene) {
    Object& sheet = panel(scene.screen(), {12, 636, 696, 530});
    Object& rows = list(sheet, {12, 12, 674, 506}).content();
    Object& heading = card(rows, {0, kNoticeTop, 658, 42}, plate::well);
    label(heading, {16, 2, 200, 38}, "업그레이드 펫", style::heading.sized(26).left());
    // `notice` is a reference and must be bound when the roster is created, so the heading is
    // built before the entries.
    Roster roster{.entries = {},
                  .revealed = {},
                  .locked = {},
                  .notice = label(heading, {220, 2, 422, 38}, "", style::note.right())};
    for (int index = 0; index < combat::kPets; ++index) addEntry(rows, index, roster);
    return roster;
}

}  // namespace scenes::pets
