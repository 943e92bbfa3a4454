/*
 * Builds the overlay's dialogs, short popups and loading cover, and the card shown in place of an
 * advert. `dialog` makes the hidden frame that `simpleDialog` and `notice` both fill: the first
 * leaves opening and closing to a script, the second shows itself at once and destroys itself when
 * answered. `popup` returns a template that hides any popup still up before it makes the next.
 * What comes back are references into the scene's object tree, and the buttons act only through
 * the operations tied to them.
 */
#include "scenes/kit/dialogs.hpp"

#include <cmath>

#include "hub/panel_switches.hpp"
#include "hub/title.hpp"
#include "platform/engine.hpp"
#include "scenes/kit/motion.hpp"

namespace kit {
namespace {

using platform::kScreen;

// Sets popups apart from the dialogs and covers that share the overlay, so that `clearPopups`
// leaves those alone.
constexpr std::string_view kPopupTag = "popup";

Object& dimmedScreen(Scene& scene, float alpha) {
    return panel(scene.overlay(), kScreen, {color::ink.withAlpha(alpha)});
}

/// Hides the popups that are up. True if there was one.
bool clearPopups(Scene& scene) {
    bool found = false;
    for (const auto& other : scene.overlay().children()) {
        // A popup that is already hidden must not count, or the next one would take itself for a
        // replacement and come up without its sound.
        if (other->tag != kPopupTag || !other->active()) continue;
        other->hide();
        found = true;
    }
    return found;
}

}  // namespace

Dialog dialog(Scene& scene, std::string title, float bodyHeight) {
    Object& root = dimmedScreen(scene, 0.72F);
    // The 148 is the 124 above the body plus 24 below it, so a body of 360 gives a sheet of 508.
    Object& sheet =
        panel(root, Rect::around(kScreen.centre(), 688, bodyHeight + 148), {color::panel, 32, 5, color::raised});
    sheet.motion = motion::easeIn();
    ui::Text& heading = label(sheet, {116, 20, 456, 84}, std::move(title), style::title.in(color::gold));
    Button& close = button(sheet, {576, 16, kTouch, kTouch}, "", Look::quiet, "icons/close");
    Object& body = sheet.add(Rect{24, 124, 640, bodyHeight});
    root.hide();
    return {root, body, heading, close};
}

Dialog simpleDialog(Scene& scene, Object& opener, std::string title, float bodyHeight) {
    const Dialog made = dialog(scene, std::move(title), bodyHeight);
    auto& script = scene.attach<hub::나오기숨기기>(made.root, made.root);
    opener.onTap(OPERATION(script, 나오기버튼));
    made.close.onTap(OPERATION(script, 숨기기버튼));
    // Several dialogs may share the script's class, so their controls carry the title.
    opener.control().tap.argument = made.close.control().tap.argument = made.title.text;
    return made;
}

Template popup(std::string message, ui::Sprite icon, std::string clip) {
    return
        [message = std::move(message), icon = std::move(icon), clip = std::move(clip)](Scene& scene, Vec3) -> Object& {
            // This has to run before the new card exists, or the card would be hidden with the
            // others.
            const bool replaces = clearPopups(scene);
            Object& sheet =
                card(scene.overlay(), Rect::around(kScreen.centre(), 560, 132), {color::ink, 32, 5, color::gold});
            sheet.tag = kPopupTag;
            picture(sheet, {26, 28, 76, 76}, icon);
            label(sheet, {116, 14, 416, 104}, message, style::body.sized(30).wrapping());
            // A replacement neither pops in nor sounds, so a quick run of messages only changes
            // the words.
            if (replaces) return sheet;
            sheet.motion = motion::popIn(0.15F);
            if (!clip.empty()) scene.engine().playEffect(clip);
            return sheet;
        };
}

Template refusal(std::string message, ui::Sprite icon) {
    return popup(std::move(message), std::move(icon), "sounds/denied");
}

Object& loadingCover(Scene& scene) {
    Object& cover = dimmedScreen(scene, 0.9F);
    label(cover, Rect::around(kScreen.centre(), 600, 80), std::string(hub::kPleaseWait), style::title);
    cover.hide();
    return cover;
}

void notice(Scene& scene, std::string message) {
    const Dialog made = dialog(scene, "알림", 360);
    label(made.body, {0, 0, 640, 240}, std::move(message), style::body.wrapping());
    // `made` is gone by the time a button is tapped, but the capture binds to the object itself
    // and not to the local `Dialog`.
    const platform::Operation dismiss{"notice.dismiss", [&root = made.root] { root.destroy(); }};
    button(made.body, {170, 256, 300, 104}, "확인", Look::main).onTap(dismiss);
    made.close.onTap(dismiss);
    made.root.show();
}

Object& advertCard(Scene& scene, float seconds, platform::Operation skip, platform::Operation click) {
    Object& cover = panel(scene.root(), kScreen, {color::ink});  // over every layer
    Object& sheet = panel(cover, {40, 260, 640, 640}, {color::panel, 32, 5, color::raised});
    sheet.onPress(std::move(click));
    picture(sheet, {220, 60, 200, 200}, "icons/advert").motion = motion::bob();
    label(sheet, {20, 290, 600, 60}, "광고 자리입니다", style::title.in(color::gold));
    label(sheet, {20, 360, 600, 90}, "실제 광고 대신 나오는 임시 화면입니다.\n끝까지 보면 보상을 받습니다.");
    gauge(sheet, {60, 490, 520, 36}, color::done, [&cover, seconds] { return cover.age() / seconds; });
    ui::Text& left = label(sheet, {60, 540, 520, 56}, "", style::heading);
    left.refresh = [&cover, &left, seconds] {
        // Rounds up and stops at 1: with 15 seconds, an age of 0.2 reads 15, an age of 14.5 reads
        // 1, and so does any later one. Nothing in this function closes the card when the time is
        // up.
        left.text = fmt::format("{:.0f}초 남음", std::max(1.F, std::ceil(seconds - cover.age())));
    };
    button(cover, {160, 960, 400, 104}, "건너뛰기 (보상 없음)").onTap(std::move(skip));
    return cover;
}

}  // namespace kit
