/*
 * Builds the kit's buttons and the covers that lie over them. The buttons start from a plate with
 * a lip along its lower edge and place their contents on the face above it, measured by `faceOf`.
 * Their pressed look comes from `makePressable`, which works through the object's motion.
 * Captions, icons and prices are kept as pointers on the button, so callers can change them later.
 */
#include "scenes/kit/buttons.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace kit {
namespace {

constexpr float kLip = 8;

Button& blankButton(Object& parent, Rect box, Look look) {
    // Indexed by the value of `Look`, so the order has to match the enumerators, and a new look
    // needs a fill here.
    constexpr Color kFills[]{color::raised, color::gold, color::gem, color::done, color::danger};
    auto& made = parent.add<Button>(box, ui::Plate{kFills[static_cast<int>(look)], 22, 4, color::ink, kLip, true});
    makePressable(made);
    return made;
}

Style captionStyle(Look look, float size) {
    return style::body.sized(size).in(look == Look::quiet ? color::text : color::ink);
}

/// The button's top, without its outline and lip.
Rect faceOf(const Object& made) {
    // Takes 7 off each side, 5 off the top, and 5 and the lip off the bottom: a button of 300 by
    // 104 has a face of 286 by 86.
    return {7, 5, made.box.w - 14, made.box.h - 10 - kLip};
}

/// Near enough to centre an icon and a caption together.
float roughWidth(std::string_view text, float size) {
    float width = 0;
    // Characters beyond ASCII, such as Hangul, count as 0.92 of the size and others as 0.6, so
    // "닫기" at 28 comes to about 52. Decoding comes first because a Hangul syllable takes three
    // bytes in UTF-8.
    for (const char32_t character : platform::decodeUtf8(text)) width += character > 0x7F ? size * 0.92F : size * 0.6F;
    return width;
}

}  // namespace

void makePressable(Object& object) {
    // Occupies the object's only motion: assigning another one later loses the pressed look.
    object.motion = [&control = object.control()](platform::Pose& pose, float) {
        if (control.held) pose = {.offset = {0, 4}, .scale = {0.96F, 0.94F}, .flash = 0.15F};
    };
}

Button& button(Object& parent, Rect box, std::string caption, Look look, ui::Sprite icon) {
    Button& made = blankButton(parent, box, look);
    Rect words = faceOf(made);
    float size = box.h >= 120 && box.w >= 300 ? 40 : 28;
    if (!icon.empty()) {
        // The place for an icon without a caption: centred, at 80% of the face's height. The
        // branches below move it to make room for words.
        Rect place = Rect::around(words.centre(), words.h * 0.8F, words.h * 0.8F);
        // Too narrow for both side by side, so the caption goes into the lowest 26 of the face
        // with the icon above. A button of 102 by 108 is such a case, as 102 is less than 183.6.
        if (!caption.empty() && box.w < 1.7F * box.h) {
            size = 22;
            const float side = std::min(words.h - 26, words.w);
            place = {words.centre().x - side / 2, words.y + 2, side, side};
            words = {words.x, words.bottom() - 26, words.w, 26};
        } else if (!caption.empty()) {
            // Centres icon, gap and caption as one. With "자동사냥" at 28 on a button of 260 by 108,
            // the icon of 72 and about 103 of text put the icon at 37 and the words at 115. The
            // lower limit keeps the icon on the face when the caption is long.
            place.x = std::max(words.x + 4, words.centre().x - (place.w + 10 + roughWidth(caption, size)) / 2);
            words = {place.right() + 6, words.y, box.w - place.x - place.right(), words.h};
            // Gives the estimated width a little slack, but ends the words at the face's right
            // edge.
            words.w = std::min(words.w + 4, faceOf(made).right() - words.x);
        }
        made.icon = &picture(made, place, std::move(icon));
    }
    // Made even for an empty caption, so the pointer is set on every button from here.
    made.caption = &label(made, words, std::move(caption), captionStyle(look, size));
    return made;
}

Button& priceButton(Object& parent, Rect box, std::string caption, ui::Sprite currency, std::string price, Look look) {
    Button& made = blankButton(parent, box, look);
    const Rect face = faceOf(made);
    made.caption = &label(made, {face.x, face.y + 2, face.w, face.h - 42}, std::move(caption), captionStyle(look, 28));
    made.price = &amount(made, {face.x + 4, face.bottom() - 40, face.w - 8, 38}, std::move(currency));
    made.price->text = std::move(price);
    made.price->align = ui::Align::centre;
    return made;
}

Button& doorButton(Object& parent, Rect box, ui::Sprite sprite, std::string title, std::string about) {
    auto& made = parent.add<Button>(box, ui::Plate{color::card, 24, 4, color::ink, kLip});
    makePressable(made);
    const Rect face = faceOf(made);
    const float side = face.h - 12;
    Object& frame = card(made, {14, face.y + 7, side, side}, {color::panel, 18});
    made.icon = &picture(frame, frame.area().inset(6), std::move(sprite));
    // The words end 68 before the right edge, which leaves 8 before the arrow.
    const Rect words{side + 32, face.centre().y, box.w - side - 100, 36};
    made.caption = &label(made, {words.x, words.y - 40, words.w, 40}, std::move(title), style::heading.left());
    // A door has no price, so this pointer holds the line below the title.
    made.price = &label(made, {words.x, words.y + 2, words.w, words.h}, std::move(about), style::note.left());
    picture(made, Rect::around({box.w - 40, face.centre().y}, 40, 40), "icons/next");
    return made;
}

Button& cooldownButton(Object& parent, Rect box, ui::Sprite icon) {
    Object& socket = card(parent, box, {Color::grey(0), 22});
    Button& made = button(socket, socket.area(), "경험치", Look::quiet, std::move(icon));
    // The button's colour carries the state: at the default it shows the plate it was made with,
    // and any other colour gives the dark one. `ready` is a copy, since the refresh overwrites the
    // plate.
    made.refresh = [&made, ready = *made.plate] {
        made.plate = made.color == Color{} ? ready : ui::Plate{color::ink, 22, 3, color::secondary};
    };
    return made;
}

ui::Image& stateBadge(Object& parent, Rect box, std::string text, Color color) {
    ui::Image& badge = panel(parent, box, {color::ink, 22, 3, color});
    label(badge, badge.area().inset(8), std::move(text), style::heading.in(color));
    return badge;
}

ui::Image& lockCover(Object& parent, Rect box, std::string reason) {
    ui::Image& cover = panel(parent, box, {color::ink.withAlpha(0.6F), 22});
    // Without a reason the cover stays half clear, with a small lock in the corner, so what lies
    // below can still be seen. With one it turns opaque, so that the words can be read.
    if (reason.empty()) {
        picture(cover, {box.w - 42, 2, 38, 38}, "icons/lock");
        return cover;
    }
    cover.plate = {color::ink, 22, 3, color::card};
    const Vec2 middle = cover.area().centre();
    picture(cover, Rect::around({middle.x, middle.y - 18}, 44, 44), "icons/lock");
    label(cover, {6, middle.y + 6, box.w - 12, 36}, std::move(reason), style::note);
    return cover;
}

/// A button that leaves its caption behind in a recess while it is hidden.
Button& switchedButton(Object& parent, Rect box, const std::string& caption, Look look, ui::Sprite icon) {
    // A child of `parent` and not of the button, so it stays when the button is hidden. It is made
    // first, so the button covers it while shown.
    Object& recess = card(parent, box, plate::well);
    label(recess, recess.area(), caption, style::note.sized(26));
    return button(parent, box, caption, look, std::move(icon));
}

}  // namespace kit
