/*
 * Chooses the weapon the hero holds, names its swing state and gives its pose at rest. Poses are
 * shared by ranges of levels, found by search in two tables.
 */
#include "combat/weapons.hpp"

#include <algorithm>
#include <span>

namespace combat {
namespace {

struct RestPlace {
    int upToLevel;
    Vec3 position;
};

// Rows must stay in ascending order of level, as the lookup is a binary search. Each row reaches
// up to its own level: sword 13 takes the row of 15.
constexpr RestPlace kSwordPlaces[]{
    {12, {0.121F, -1.169F, -1}}, {15, {0.106F, -1.197F, -1}},      {18, {0.121F, -1.169F, -1}},
    {21, {0.1F, -1.143F, -1}},   {24, {0.18F, -1.206F, -1}},       {25, {0.165F, -1.206F, -1}},
    {27, {0.165F, -1.195F, -1}}, {kSwords, {0.141F, -1.176F, -1}},
};
constexpr RestPlace kAxePlaces[]{
    {4, {0.249F, -1.216F, -1}},  {8, {0.252F, -1.195F, -1}},     {12, {0.286F, -1.158F, -1}},
    {16, {0.271F, -1.195F, -1}}, {kAxes, {0.277F, -1.152F, -1}},
};

}  // namespace

std::string Weapon::swingState() const {
    // Axe 1 swings in state "axe0", while axe 2 swings in "axe2".
    return kind == Kind::sword ? fmt::format("sword{}", level) : fmt::format("axe{}", level == 1 ? 0 : level);
}

void Weapon::restIn(Object& hand) const {
    const bool sword = kind == Kind::sword;
    const auto places = sword ? std::span<const RestPlace>(kSwordPlaces) : kAxePlaces;
    // The level must not exceed the table's last row, or the search ends past the table and the
    // access is undefined.
    hand.position = std::ranges::lower_bound(places, level, {}, &RestPlace::upToLevel)->position;
    hand.scale = sword ? Vec2{0.7F, 0.7F} : Vec2{1, 1};
    hand.rotation = sword ? -130 : -69.667F;
}

std::optional<Weapon> weaponInHand() {
    const int axe = DataController.도끼.get().toInt();
    if (axe >= 1) return Weapon{Weapon::Kind::axe, std::min(axe, kAxes)};
    const int sword = DataController.칼.get().toInt();
    if (sword >= 1 && sword <= kSwords) return Weapon{Weapon::Kind::sword, sword};
    return std::nullopt;
}

}  // namespace combat
