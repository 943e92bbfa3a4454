/*
 * Feeds pointer, wheel and keyboard events to the engine and checks which control takes them.
 * Events wait in the input until frames run, so tests can queue several before stepping. Buttons
 * add their name to one string, which records both who was touched and in what order. The text
 * field tests mix finished text with a syllable that is still being composed, as an input method
 * sends them.
 */
#include "scenes/kit/buttons.hpp"
#include "support/game_test.hpp"

namespace {

class Touch : public GameTest {
protected:
    Touch() {
        stage([](Scene&) {});
    }
    Object& button(Object& parent, Rect box, const std::string& name) {
        Object& made = kit::button(parent, box, name);
        made.onTap({name, [this, name] { taps += name; }});
        return made;
    }

    std::string taps;
};

TEST_F(Touch, GoesToTheTopmostAndAPanelBlocksWhileAPictureDoesNot) {
    Object& screen = scene().screen();
    button(screen, {0, 0, 400, 100}, "a");
    button(screen, {100, 0, 100, 100}, "b");
    kit::panel(screen, {200, 0, 100, 100});
    kit::picture(screen, {300, 0, 100, 100}, "icons/gold");
    // The second touch goes to b, which lies over a. The panel swallows the third, and the picture
    // lets the fourth through to a.
    for (const float x : {50.F, 150.F, 250.F, 350.F}) tap({x, 50});
    EXPECT_EQ(taps, "aba");

    drag({50, 50}, {50, 300});  // slides off
    EXPECT_EQ(taps, "aba");
}

TEST_F(Touch, OnlyOnePressIsTakenInAFrame) {
    button(scene().screen(), {0, 0, 100, 100}, "a");
    for (int press = 0; press < 3; ++press) {
        engine.input().pointerDown({50, 50});
        engine.input().pointerUp({50, 50});
    }
    // Three presses are queued at once. One frame takes one of them, and the others wait for later
    // frames and are not lost.
    frames(1);
    EXPECT_EQ(taps, "a");
    frames(2);
    EXPECT_EQ(taps, "aaa");
}

TEST_F(Touch, AHeldControlIsLetGoWhenItIsHidden) {
    Object& held = scene().screen().add(Rect{0, 0, 100, 100});
    held.onPress({"down", [&] { taps += "down "; }}, {"up", [&] { taps += "up "; }});
    engine.input().pointerDown({50, 50});
    frames(5);
    held.hide();
    frames(1);
    // Hiding the control sends its release though the pointer is still down, so it cannot stay
    // held.
    EXPECT_EQ(taps, "down up ");
}

TEST_F(Touch, ADragScrollsAListWithoutTappingAndRowsOutOfViewTakeNoTouch) {
    ui::ScrollList& list = kit::list(scene().screen(), {0, 0, 300, 300});
    for (int row = 0; row < 6; ++row)
        button(list.content(), kit::cell({0, 0, 280, 100}, row, 1, 0), std::to_string(row));
    // Row 3 would lie at this height, but the list's view ends at 300, so the touch is ignored.
    tap({50, 350});
    drag({50, 250}, {50, 50});
    frames(30);
    EXPECT_EQ(list.offset(), 200);
    // The list has moved by 200, so a touch at 50 falls on 250 in the content, which is row 2.
    tap({50, 50});
    EXPECT_EQ(taps, "2");

    engine.input().wheel({50, 50}, 5000);
    frames(1);
    // Six rows of 100 in a view of 300 leave 300 to scroll, and the wheel stops there.
    EXPECT_EQ(list.offset(), 300);
}

TEST_F(Touch, AFieldShowsTheSyllableBeingComposedAndLimitsWhatItTakes) {
    ui::InputField& field = kit::textField(scene().screen(), {0, 0, 600, 100}, "hint");
    platform::Input& input = engine.input();
    // The field has no focus yet, so this text is dropped.
    input.type("ignored");
    tap({50, 50});
    input.type("칼");
    input.compose("자");
    frames(1);
    EXPECT_TRUE(sees("칼자"));

    // The finished syllable replaces the composed one. The line break and the invalid byte are
    // left out, and the backspace removes the last syllable whole.
    input.type("잡\n\xFF이");
    key(platform::Key::backspace);
    EXPECT_EQ(field.text, "칼잡");

    input.compose("이");
    tap({50, 500});  // leaving the field keeps the syllable
    EXPECT_EQ(field.text, "칼잡이");

    type(std::string(100'000, 'x'));
    EXPECT_EQ(field.text.size(), ui::InputField::kMostCharacters);
}

TEST_F(Touch, AKeyThatOvertakesThePendingSyllableComesAfterIt) {
    ui::InputField& field = kit::textField(scene().screen(), {0, 0, 600, 100}, "hint");
    platform::Input& input = engine.input();
    tap({50, 50});
    // As the input method reports 개발자, then a switch to letters and 78, then 자 again.
    for (const char* syllable : {"개", "발"}) {
        input.compose(syllable);
        input.type(syllable);
    }
    input.compose("자");
    // The 7 comes while a syllable is pending. It has to wait until that syllable is typed, or the
    // digit would stand before it.
    input.type("7");
    input.compose("");
    input.type("자");
    input.type("8");
    input.compose("자");
    input.type("자");
    frames(1);
    EXPECT_EQ(field.text, "개발자78자");
}

}  // namespace
