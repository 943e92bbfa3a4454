/*
 * Checks drawing at three levels: raw blits between bitmaps, the layout of a text in its box, and
 * the audit that reports faults of a whole screen. The blit tests read single pixels of small
 * canvases. The other tests set up a stage with a few widgets; the audit ones then search the
 * report for the faults they planted and for texts that must not appear in it.
 */
#include "host/blit.hpp"
#include "scenes/kit/widgets.hpp"
#include "support/game_test.hpp"

namespace {

using host::Bitmap;
using platform::Affine;

Bitmap filled(int width, int height, Color color) {
    Bitmap bitmap(width, height);
    host::fill(bitmap, platform::kScreen, color);
    bitmap.survey();
    return bitmap;
}

// Red sits in bits 16 to 23 of a pixel.
int red(host::Pixel pixel) {
    return static_cast<int>(pixel >> 16 & 255);
}

TEST(Blit, BlendsTintsAndClipsAlikeWhetherShiftedOrSampled) {
    const Bitmap square = filled(21, 21, Color{1, 0, 0});
    // Both placements cover 10 to 31 on each axis, one by a plain shift and one by a quarter turn,
    // so the same pixels can be checked for both.
    for (const Affine& place : {Affine::shift(10, 10), Affine::shift(10, 31) * Affine::turn(90)}) {
        Bitmap canvas = filled(40, 40, Color::grey(0));
        host::blit(canvas, square, place, {.tint = Color{}.withAlpha(0.5F), .clip = {0, 0, 25, 40}});
        // Full red at half strength over black gives about 128. Column 24 is the last inside the
        // clip, column 25 lies in the square but outside the clip, and row 8 lies above the
        // square.
        EXPECT_NEAR(red(canvas.row(11)[11]), 128, 2);
        EXPECT_NEAR(red(canvas.row(29)[24]), 128, 2);
        EXPECT_EQ(red(canvas.row(20)[25]), 0);
        EXPECT_EQ(red(canvas.row(8)[20]), 0);
    }
}

TEST(Blit, StaysInsideBothBitmapsForAnyPlacement) {
    const Bitmap square = filled(33, 17, Color{});
    Bitmap canvas(50, 50);
    platform::Random random(3);
    for (int round = 0; round < 3000; ++round) {
        // Each hundredth round squeezes the square to no width at all, a placement that has no
        // inverse.
        const float zoom = round % 100 == 0 ? 0 : random.uniform(-4, 4);
        host::blit(canvas, square,
                   Affine::shift(random.uniform(-80, 130), random.uniform(-80, 130)) *
                       Affine::turn(random.uniform(0, 360)) * Affine::stretch(zoom, random.uniform(-4, 4)));
    }
    // Reads the ring one pixel outside the 50 by 50 canvas, corners included. A blit that wrote
    // past an edge would leave something other than 0 there.
    for (int at = -1; at <= 50; ++at) {
        ASSERT_EQ(canvas.row(at)[-1] | canvas.row(at)[50] | canvas.row(-1)[at] | canvas.row(50)[at], 0) << at;
    }
}

using Drawing = GameTest;

TEST_F(Drawing, ATextShrinksThenBreaksToStayInItsBox) {
    stage([](Scene&) {});
    ui::Text& text = kit::label(scene().screen(), {0, 0, 200, 60}, "1,000", kit::style::title);
    // Each call also checks that the result fits. The box is read anew, so widening it below
    // affects the calls that follow.
    const auto laidOut = [&](const char* words) {
        text.text = words;
        const host::TextLayout layout = renderer().font().layOut(text);
        EXPECT_LE(layout.bounds.w, text.box.w + 1);
        EXPECT_LE(layout.bounds.h, text.box.h);
        return layout;
    };
    EXPECT_EQ(laidOut("1,000").size, 40);
    EXPECT_EQ(laidOut("1,000,000,000").lines.size(), 1);
    EXPECT_EQ(laidOut("100,000,000,000,000,000,000").lines.at(0).characters.back(), U',');
    // A break after a syllable carries the colon that follows it, and no line opens with a blank.
    text.box.w = 460;
    const auto lines = laidOut("현재 보조조각: 123456789012345678901234567890개").lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).characters, U"현재 보조조각:");
    EXPECT_EQ(lines.at(1).characters.front(), U'1');
}

TEST_F(Drawing, TheAuditFindsEachKindOfFault) {
    // Each widget is there for a fault: a control 60 wide, words too long for their box, a box
    // reaching to x 900, and two labels shifted by just 10 and 5.
    stage([](Scene& scene) {
        scene.screen().add(Rect{0, 0, 60, 200}).onTap({"Small.Button", [] {}});
        kit::label(scene.screen(), {100, 0, 40, 20}, "far too long for this box");
        kit::label(scene.screen(), {600, 300, 300, 40}, "off the screen");
        kit::label(scene.screen(), {100, 500, 300, 40}, "one");
        kit::label(scene.screen(), {110, 505, 300, 40}, "two");
    });
    const std::string faults = player::auditScreen(*this);
    for (const char* fault : {"touch area", "leaves its box", "leaves the screen", "[one] overlaps two"}) {
        EXPECT_NE(faults.find(fault), std::string::npos) << fault;
    }
}

TEST_F(Drawing, TheAuditJudgesAPlainTextByWhatLiesBehindItsLetters) {
    using kit::color::card;
    stage([](Scene& scene) {
        Object& sheet = kit::card(scene.screen(), {0, 200, 720, 600});
        kit::label(sheet, {20, 20, 300, 40}, "dim", kit::style::body.in(kit::color::raised));
        kit::label(sheet, {20, 100, 300, 40}, "bright", kit::style::body);
        // The letters have the colour of the card itself, so the outline alone makes them
        // readable.
        kit::label(sheet, {20, 180, 300, 40}, "edged", kit::style::body.in(card).outline());
        // A popup hides what lies under it for as long as it shows.
        kit::label(sheet, {20, 260, 300, 40}, "hidden", kit::style::body);
        // Covers y 440 to 560, and the hidden label lies at 460 to 500, since the sheet starts at
        // 200.
        Object& popup = kit::card(scene.screen(), {0, 440, 720, 120}, {kit::color::text, 20});
        popup.tag = "popup";
    });
    const std::string faults = player::auditScreen(*this);
    EXPECT_NE(faults.find("[dim] is hard to read"), std::string::npos) << faults;
    for (const char* fine : {"[bright]", "[edged]", "[hidden]"})
        EXPECT_EQ(faults.find(fine), std::string::npos) << fine;
}

}  // namespace
