/*
 * Writes values into the shared game data, lets a screen be built or a frame pass, and reads back
 * the texts and pictures shown. The first test opens the whole equipment window again after each
 * change. The second attaches two sword components to bare widgets on its own stage and changes
 * the sword under them, so what a widget showed before can carry over.
 */
#include "growth/weapon_windows.hpp"

#include <algorithm>

#include "scenes/kit/art.hpp"
#include "scenes/kit/widgets.hpp"
#include "support/game_test.hpp"

namespace {

auto& data = DataController;

using WeaponWindows = GameTest;

TEST_F(WeaponWindows, EquipmentOpensASlotForEachAxeAfterTheLastRebirth) {
    data.환생횟수 = 10;
    data.칼 = 7;
    data.신칼데미지 = 1'234'567;
    open("장비");
    EXPECT_TRUE(sees("환생 MAX시 오픈됩니다"));
    EXPECT_TRUE(sees("누적 추가데미지: 1,234,567"));
    EXPECT_TRUE(seesPicture("weapons/sword_7"));

    data.환생횟수 = 11;
    data.신칼경험치넘버 = 99;
    for (const int axe : {3, 45}) {
        data.도끼 = axe;
        open("장비");
        EXPECT_TRUE(sees("오픈되었습니다"));
        EXPECT_FALSE(seesPicture("weapons/sword_7"));
        const auto levels =
            std::ranges::count_if(shownTexts(), [](auto* text) { return text->text.starts_with("LV."); });
        // Two of the LV. texts do not depend on the axe, and the slots stop at 40: axe 3 gives 5
        // texts, axe 45 gives 42.
        EXPECT_EQ(levels, 2 + std::min(axe, 40));
        EXPECT_EQ(seesPicture("icons/lock"), axe < 40);
    }
}

TEST_F(WeaponWindows, TheSwordCardFollowsTheSwordAndKeepsWhatItCannotShow) {
    ui::Image* shortPicture = nullptr;
    ui::Slider* bar = nullptr;
    stage([&](Scene& scene) {
        Object& screen = scene.screen();
        const auto text = [&]() -> ui::Text& { return kit::label(screen, screen.area(), ""); };
        bar = &screen.add<ui::Slider>();
        shortPicture = &kit::picture(screen, {}, {});
        scene.attach<growth::현재장착칼>(
            {kit::picture(screen, {}, {}), kit::art::weapon, text(), text(), *bar, text()});
        scene.attach<growth::현재장작칼정보창>({*shortPicture, kit::art::weapon});
    });
    data.칼경험치[2] = 50;
    data.칼경험치[30] = -1;
    // Sword, experience text, bar fraction and pictured sword. The order matters, because the same
    // widgets live through all rows: sword 0 still shows the LV.30 and the picture 18 left by the
    // rows before it.
    const std::tuple<int, const char*, float, int> swords[]{
        {2, "200/50", 0.25F, 2}, {17, "6553600/6553600", 1, 17}, {18, "13107200", 1, 18}, {30, "완료", 0, 18},
        {0, "LV.30", 0, 18},
    };
    for (const auto& [sword, figures, filled, pictured] : swords) {
        data.칼 = sword;
        frames(1);
        EXPECT_TRUE(sees(figures) && sees("우라노스\n공격력X2")) << sword;
        EXPECT_EQ(sees("/"), sword == 2 || sword == 17);
        EXPECT_EQ(bar->fraction(), filled);
        EXPECT_EQ(shortPicture->sprite, kit::art::sword(pictured));
    }
}

}  // namespace
