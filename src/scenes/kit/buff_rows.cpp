/*
 * Lays out the rows that describe buffs in a dialog and the small clocks of the running ones on
 * the battle screen. Both follow what is active: a script shows or hides a row's `running` group
 * or a clock's pill, and the refresh and motion functions here adjust the rest.
 */
#include "scenes/kit/buff_rows.hpp"

#include "scenes/kit/motion.hpp"

namespace kit {
namespace {

constexpr float kClockWidth = 134;
constexpr float kClockGap = 6;

}  // namespace

BuffRow buffRow(Object& body, int place, ui::Sprite icon, std::string name, std::string about) {
    Object& row = card(body, cell({0, 0, 640, kBuffRowPitch - 8}, place, 1));
    Object& frame = card(row, {10, 9, 94, 94}, {color::panel, 16});
    Object& art = picture(frame, frame.area().inset(7), std::move(icon));
    label(row, {118, 12, 320, 44}, std::move(name), style::heading.left());
    ui::Text& line = label(row, {118, 60, 320, 40}, std::move(about), style::note.left());

    Object& running = group(row);
    // Has no visible fill, only an outline around the icon's frame.
    card(running, frame.box, {color::done.withAlpha(0), 16, 4, color::done});
    ui::Text& remaining = amount(running, {114, 60, 320, 40}, "icons/clock", style::small.in(color::done));
    remaining.align = ui::Align::centre;
    running.hide();

    // The remaining time takes the same place as the description, so just one of the two may show.
    row.refresh = [&line, &running] { line.setActive(!running.active()); };
    art.motion = [&running, bob = motion::bob(3, 1.2F)](platform::Pose& pose, float age) {
        if (running.active()) bob(pose, age);
    };
    return {row, line, running, remaining, {448, 8, 182, kTouch}};
}

Object& buffClocks(Object& line) {
    Object& clocks = group(line);
    clocks.refresh = [&clocks] {
        // The last column needs no gap after it, hence the added one: a line of 696 gives 702 /
        // 140, so 5 columns. The line has to be at least 134 wide to yield one.
        const int columns = static_cast<int>((clocks.box.w + kClockGap) / (kClockWidth + kClockGap));
        for (int place = 0; const auto& pill : clocks.children()) {
            // `place` advances only for shown pills, so those after a hidden one move up.
            if (pill->active()) pill->box = cell({0, 0, kClockWidth, clocks.box.h}, place++, columns, kClockGap);
        }
    };
    return clocks;
}

ui::Text& buffClock(Object& clocks, ui::Sprite icon, Color tone) {
    const float height = clocks.box.h;
    Object& pill = card(clocks, {0, 0, kClockWidth, height}, plate::well);
    picture(pill, {6, -2, height + 2, height + 2}, std::move(icon));
    pill.hide();
    return label(pill, {44, 0, 80, height}, "", style::small.in(tone));
}

}  // namespace kit
