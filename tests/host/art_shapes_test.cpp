// The shapes of the art, as the game rasterises it: monsters told apart by outline, weapons that grow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "host/rasterise.hpp"
#include "scenes/kit/art.hpp"

namespace {

constexpr int kSide = 96;

/// Which pixels of the sprite are all but opaque. Ground shadows and glows are fainter, so they drop out.
std::vector<bool> silhouette(const ui::Sprite& sprite) {
    const host::Bitmap bitmap = host::rasterise(sprite, kSide, kSide);
    std::vector<bool> mask;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) mask.push_back(bitmap.row(y)[x] >> 24 > 200);
    }
    return mask;
}

/// The share of the two figures' joint area that only one of them covers: 0 for the same outline.
double apart(const std::vector<bool>& one, const std::vector<bool>& other) {
    int either = 0, onlyOne = 0;
    for (std::size_t pixel = 0; pixel < one.size(); ++pixel) {
        either += one[pixel] || other[pixel];
        onlyOne += one[pixel] != other[pixel];
    }
    return either == 0 ? 0 : static_cast<double>(onlyOne) / either;
}

std::vector<std::vector<bool>> monsterSilhouettes() {
    std::vector<std::vector<bool>> all;
    for (int number = kit::art::monster.first; number <= kit::art::monster.last; ++number)
        all.push_back(silhouette(kit::art::monster(number)));
    return all;
}

TEST(ArtShapes, MonstersDifferInOutlineAndNotOnlyInColour) {
    const auto monsters = monsterSilhouettes();
    // Variants of a species share a body, so a hat, horns or wings must still change a good part of the outline.
    for (std::size_t one = 0; one < monsters.size(); ++one) {
        for (std::size_t other = one + 1; other < monsters.size(); ++other) {
            EXPECT_GT(apart(monsters[one], monsters[other]), 0.08) << "monster " << one + 1 << " and " << other + 1;
        }
    }
    // Figures that lie far apart from each other all: the species that can be told by outline alone.
    std::vector<std::size_t> distinct;
    for (std::size_t candidate = 0; candidate < monsters.size(); ++candidate) {
        if (std::ranges::all_of(distinct,
                                [&](std::size_t kept) { return apart(monsters[candidate], monsters[kept]) > 0.35; })) {
            distinct.push_back(candidate);
        }
    }
    EXPECT_GE(distinct.size(), 18U);
    // Ground n of a tier shows monster n, so neighbouring grounds must show different species.
    for (std::size_t next = 1; next < monsters.size(); ++next) {
        EXPECT_GT(apart(monsters[next - 1], monsters[next]), 0.25) << "monster " << next << " and " << next + 1;
    }
}

/// The covered area of each weapon, from the first level to the last.
std::vector<double> weaponAreas(const kit::art::Series& series) {
    std::vector<double> areas;
    for (int level = series.first; level <= series.last; ++level) {
        const auto mask = silhouette(series(level));
        areas.push_back(static_cast<double>(std::ranges::count(mask, true)));
    }
    return areas;
}

TEST(ArtShapes, LateWeaponsAreGranderThanEarlyOnes) {
    for (const kit::art::Series& series : {kit::art::sword, kit::art::axe}) {
        const std::vector<double> areas = weaponAreas(series);
        const auto quarter = static_cast<std::ptrdiff_t>(areas.size() / 4);
        const double early = std::accumulate(areas.begin(), areas.begin() + quarter, 0.0) / quarter;
        const double late = std::accumulate(areas.end() - quarter, areas.end(), 0.0) / quarter;
        EXPECT_GT(late, 1.6 * early) << series.stem;
        EXPECT_GT(areas.back(), 2 * areas.front()) << series.stem;
    }
}

TEST(ArtShapes, WeaponsAndGlovesSitWhereThePawIs) {
    // Where the hero's paw lies on each kind of picture: a weapon's grip, a glove's middle.
    const std::tuple<kit::art::Series, int, int, Vec2> kinds[]{
        {kit::art::sword, 160, 320, {80, 270}},
        {kit::art::axe, 160, 320, {80, 270}},
        {kit::art::gloveLeft, 80, 80, {40, 40}},
        {kit::art::gloveRight, 80, 80, {40, 40}},
    };
    for (const auto& [series, width, height, paw] : kinds) {
        for (int number = series.first; number <= series.last; ++number) {
            const host::Bitmap bitmap = host::rasterise(series(number), width, height);
            EXPECT_GT(bitmap.row(static_cast<int>(paw.y))[static_cast<int>(paw.x)] >> 24, 200U) << series(number);
        }
    }
}

}  // namespace
