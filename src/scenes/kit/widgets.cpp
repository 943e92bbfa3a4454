/*
 * Provides the building blocks from which screens are made. The functions add children to a parent
 * and return references to them, so the object tree owns what the caller goes on to adjust. The
 * livelier widgets keep themselves current through `refresh` closures, which hold references to
 * their parts and read the state anew each time.
 */
#include "scenes/kit/widgets.hpp"

#include <algorithm>
#include <cmath>

namespace kit {

Object& group(Object& parent) {
    return parent.add(parent.area());
}

Object& offstage(Scene& scene) {
    Object& holder = scene.root().add(platform::kScreen);
    holder.hide();
    // The hidden holder is the parent of what is returned, so a script that switches the returned
    // object on still doesn't bring it into view.
    return group(holder);
}

ui::Image& picture(Object& parent, Rect box, ui::Sprite sprite) {
    return parent.add<ui::Image>(box, std::move(sprite));
}

ui::Image& panel(Object& parent, Rect box, const ui::Plate& plate) {
    ui::Image& image = card(parent, box, plate);
    image.blocks = true;
    return image;
}

ui::Image& card(Object& parent, Rect box, const ui::Plate& plate) {
    return parent.add<ui::Image>(box, plate);
}

ui::Text& label(Object& parent, Rect box, std::string text, const Style& style) {
    return parent.add<ui::Text>(box, std::move(text), style);
}

ui::Text& amount(Object& parent, Rect box, ui::Sprite icon, const Style& style, const ui::Plate& plate) {
    Object& pill = card(parent, box, plate);
    // A style that isn't left-aligned becomes right-aligned, centred ones included; a caller who
    // wants the centre sets it on the returned text.
    const Style aligned = style.align == ui::Align::start ? style : style.right();
    // The icon takes 78% of the height, up to 56. In a pill of 232 by 48 it is about 37 wide, and
    // the text runs from 42 to 224, 8 short of the edge.
    const float side = std::min(box.h * 0.78F, 56.F);
    picture(pill, {4, (box.h - side) / 2, side, side}, std::move(icon));
    return label(pill, {side + 5, 2, box.w - side - 13, box.h - 4}, "", aligned);
}

ui::Slider& bar(Object& parent, Rect box, Color fill) {
    auto& slider = parent.add<ui::Slider>(box);
    card(slider, slider.area(), {color::panel, box.h / 2, 4, color::ink});
    // The fill lies inside the track's border of 4, and its radius is smaller by the same 4, so
    // the two curves run parallel.
    ui::Image& filled =
        card(slider, slider.area().inset(4), {.fill = fill, .radius = box.h / 2 - 4, .lip = box.h / 8, .gloss = true});
    // The refresh sits on the fill and not on the slider, which leaves the slider's own `refresh`
    // free for `gauge` or a caller to set.
    filled.refresh = [&] { filled.fillAmount = slider.fraction(); };
    return slider;
}

ui::Slider& gauge(Object& parent, Rect box, Color fill, std::function<float()> share) {
    ui::Slider& slider = bar(parent, box, fill);
    slider.refresh = [&slider, share = std::move(share)] { slider.setValue(share()); };
    return slider;
}

ui::ScrollList& list(Object& parent, Rect box) {
    auto& rows = parent.add<ui::ScrollList>(box);
    rows.content();
    Object& track = card(rows, {box.w - 8, 0, 8, box.h}, {color::ink, 4});
    Object& thumb = card(track, {0, 0, 8, 0}, {color::secondary, 4});
    rows.refresh = [&] {
        const float height = rows.contentHeight();
        // The bar shows only if the rows are taller than the box. Returning otherwise also keeps
        // the division below away from a difference of zero.
        track.setActive(height > rows.box.h);
        if (!track.active()) return;
        // In a box of 400 with rows of 1000 the thumb is 160 high, and an offset of 300 puts it at
        // 240 * 300 / 600 = 120. Long lists stop shrinking it at 48.
        thumb.box.h = std::max(48.F, std::round(rows.box.h * rows.box.h / height));
        thumb.box.y = (rows.box.h - thumb.box.h) * rows.offset() / (height - rows.box.h);
    };
    return rows;
}

ui::InputField& textField(Object& parent, Rect box, std::string hint) {
    auto& field = parent.add<ui::InputField>(box);
    card(field, field.area(), {color::ink, 20, 3, color::raised});
    Object& ring = card(field, field.area(), plate::chosen);
    ui::Text& line = label(field, {20, 8, box.w - 40, box.h - 16}, "", style::body.sized(30).left());
    field.refresh = [&, hint = std::move(hint)] {
        const bool blank = field.text.empty() && !field.focused;
        // The caret shows for 0.6 of each second, counted from the field's age.
        const bool caret = field.focused && std::fmod(field.age(), 1.F) < 0.6F;
        ring.setActive(field.focused);
        // Focus alone removes the hint, even before a letter is typed. Text still being composed
        // is shown after the text already entered.
        line.text = blank ? hint : field.text + field.composing + (caret ? "|" : "");
        line.color = blank ? color::secondary : color::text;
    };
    return field;
}

// Fills row by row: in two columns index 3 is the second cell of the second row. The gap applies
// both ways and may be negative to make cells overlap; `columns` must not be zero.
Rect cell(Rect first, int index, int columns, float gap) {
    const auto [row, column] = std::div(index, columns);
    return {first.x + static_cast<float>(column) * (first.w + gap), first.y + static_cast<float>(row) * (first.h + gap),
            first.w, first.h};
}

platform::AudioSource& sound(Scene& scene, std::string clip) {
    return scene.attach<platform::AudioSource>(std::move(clip));
}

}  // namespace kit
