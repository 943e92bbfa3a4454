/*
 * Examines one drawn screen for controls that are hard to tap and texts that are hard to read, and
 * returns the faults as lines of text, or nothing if there are none. The constructor of Audit does
 * all the work. It checks the controls, then walks the scene's objects, gathering the visible
 * lines of text in lines_ and striking out those that a later object covers. Overlaps and contrast
 * come last, because they must see only the lines that remain.
 */
#include "player/audit.hpp"

#include <algorithm>
#include <cmath>

#include "scenes/kit/theme.hpp"

namespace player {
namespace {

using platform::kScreen;
using platform::listAround;

constexpr float kSlack = 1;  // pixels
constexpr float kSmallestStyle = 22;
// The least contrast of a plain text against what lies behind its letters; text over art is outlined instead.
constexpr float kLegible = 4.5F;

// Undoes the gamma curve of a channel from 0 to 1, as luminances may only be summed in linear
// light.
float linear(float channel) {
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
}

float luminance(float r, float g, float b) {
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126F * linear(r) + 0.7152F * linear(g) + 0.0722F * linear(b);
}

float luminance(host::Pixel pixel) {
    const auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 255) / 255; };
    return luminance(channel(16), channel(8), channel(0));  // the screen is opaque, so premultiplying changes nothing
}

float contrast(float a, float b) {
    // The order of the two does not matter. Equal luminances give 1, and black on white gives 1.05
    // / 0.05 = 21.
    return (std::max(a, b) + 0.05F) / (std::min(a, b) + 0.05F);
}

/// Whether a text stands still and whole where its box says: not easing in or out, nor dimmed on purpose.
bool settled(const Object& text) {
    // The ancestors count as well, since a parent that moves or fades takes its text along.
    for (const Object* object = &text; object; object = object->parent()) {
        platform::Pose pose;
        if (object->motion) object->motion(pose, object->age());
        const bool still = pose.offset == Vec2{} && pose.scale == Vec2{1, 1} && pose.rotation == 0;
        if (!still || object->alpha * pose.alpha < 0.99F) return false;
    }
    return true;
}

bool inside(const Rect& box, const Rect& bounds) {
    const Rect common = box.within(bounds);
    // Up to kSlack may stick out on each axis: of a width of 100, 99 inside will do and 98 will
    // not.
    return common.w >= box.w - kSlack && common.h >= box.h - kSlack;
}

/// Floating texts and popups come and go over whatever is there.
bool passing(const Object* object) {
    // It is enough that the object or one of its ancestors is a popup, or hangs directly from the
    // world without being the stage.
    for (; object; object = object->parent()) {
        if (object->tag == "popup" ||
            (object->parent() == &object->scene().world() && object != &object->scene().stage()))
            return true;
    }
    return false;
}

class Audit {
public:
    // screen_ refers to the drawn bitmap and does not copy it, so nothing may draw again until
    // checkContrast has read it.
    explicit Audit(Player& player) : player_(player), screen_(player.renderer().draw(player.scene())) {
        for (Object* control : player.shownControls()) checkControl(*control);
        const std::vector<ui::Text*> texts = player.shownTexts();
        player.scene().forEachObject([&](Object& object) {
            const auto text = std::ranges::find(texts, &object);
            // Only lines gathered so far can be struck out below, so a cover does not hide a text
            // that the walk reaches after it.
            if (text != texts.end()) checkText(**text);
            if (object.shown() && (object.blocks || object.isControl() || object.tag == "popup"))
                hideTextsUnder(object);
        });
        checkOverlaps();
        checkContrast();
    }

    std::string faults;

private:
    struct Line {
        const ui::Text* text;
        Rect box;
    };

    void report(std::string_view subject, std::string_view fault) {
        faults += fmt::format("[{}] {}\n", subject, fault);
    }

    static Rect visiblePart(Object& object, Rect box) {
        // Within a list, only the part inside the list's box can be seen.
        const Object* list = listAround(object.parent());
        return list ? box.within(list->screenBox()) : box;
    }

    void checkControl(Object& control) {
        const std::string& name = Player::operationOf(control).name;
        const Rect box = control.screenBox();
        if (!Player::operationOf(control).run) report(fmt::format("control at {}, {}", box.x, box.y), "does nothing");
        if (std::min(box.w, box.h) < kit::kTouch - kSlack) report(name, "touch area is too small");
        // A control in a list may be scrolled out of view, so its place on the screen proves
        // nothing.
        if (listAround(&control)) return;
        if (!inside(box, kScreen)) report(name, "leaves the screen");
        Object* over = platform::Input::objectAt(player_.scene(), box.centre());
        // Only a sibling control on top is a fault; something with another parent, such as an open
        // popup, may cover it.
        const bool sameLayer = over && over->parent() == control.parent();
        if (over != &control && sameLayer && over->isControl())
            report(name, "lies under " + Player::operationOf(*over).name);
    }

    void checkText(ui::Text& text) {
        const host::TextLayout layout = player_.renderer().font().layOut(text);
        const Rect letters = host::Renderer::lettersOf(text, layout);
        if (text.size < kSmallestStyle) report(text.text, "is set too small");
        if (!inside(layout.bounds, text.area())) report(text.text, "leaves its box");
        // A floating text moves to its place in the frame after it is made, and is drawn there meanwhile.
        const bool placed = !passing(&text) || text.age() > 0;
        if (placed && !listAround(&text) && !inside(letters, kScreen)) report(text.text, "leaves the screen");
        if (passing(&text)) return;
        for (const auto& line : layout.lines) {
            // Carries the line over from layout to screen coordinates: with letters at 200, bounds
            // at 10 and the line at 40, it starts at 230.
            const Rect box{letters.x + line.box.x - layout.bounds.x, letters.y + line.box.y - layout.bounds.y,
                           line.box.w, line.box.h};
            // Lines scrolled wholly out of their list have no area left and are dropped.
            if (const Rect seen = visiblePart(text, box); seen.w > 0 && seen.h > 0) lines_.push_back({&text, seen});
        }
    }

    /// A plain text must stand out from what lies behind its letters; an outlined one carries its own edge.
    void checkContrast() {
        for (auto line = lines_.begin(); line != lines_.end();) {
            const ui::Text& text = *line->text;
            const float ink = luminance(text.color.r, text.color.g, text.color.b);
            std::vector<float> ratios;
            // Moves the outer iterator on, which is why the outer loop has no step of its own. All
            // lines of a text form one sample, so they must stay next to each other in lines_.
            for (; line != lines_.end() && line->text == &text; ++line) {
                forEachPixel(line->box, [&](float behind) { ratios.push_back(contrast(ink, behind)); });
            }
            // The test for an empty sample also guards the dereference below: a line may cover no
            // pixel of the bitmap.
            if (text.outlined || text.color.a < 0.99F || !settled(text) || ratios.empty()) continue;
            // The letters cover well under a third of their lines; the rest is what they are read against.
            const auto background = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * 7 / 10);
            // Finds the ratio seven tenths of the way up without a full sort: index 700 of 1000.
            // The letters' own pixels match the ink and gather near 1 at the low end, so this one
            // belongs to the background.
            std::ranges::nth_element(ratios, background);
            if (*background < kLegible)
                report(text.text, fmt::format("is hard to read, at a contrast of {:.1f}", *background));
        }
    }

    void forEachPixel(const Rect& box, const auto& visit) const {
        // Clipped to the bitmap, since a box may reach past the screen and the rows are read
        // without a check.
        const int left = std::max(0, static_cast<int>(box.x));
        const int top = std::max(0, static_cast<int>(box.y));
        const int right = std::min(screen_.width(), static_cast<int>(box.x + box.w));
        const int bottom = std::min(screen_.height(), static_cast<int>(box.y + box.h));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) visit(luminance(screen_.row(y)[x]));
        }
    }

    void hideTextsUnder(Object& cover) {
        // An object that blocks touches but is not itself an image hides no text.
        if (!dynamic_cast<ui::Image*>(&cover)) return;
        const Rect box = visiblePart(cover, cover.screenBox());
        // A line counts as hidden once its centre is covered; a cover that misses the centre
        // leaves it in.
        std::erase_if(lines_, [&](const Line& line) { return box.contains(line.box.centre()); });
    }

    void checkOverlaps() {
        for (auto a = lines_.begin(); a != lines_.end(); ++a) {
            for (auto b = a + 1; b != lines_.end(); ++b) {
                // Lines of the same text are let off, and shrinking both boxes by kSlack lets
                // neighbours touch.
                if (a->text != b->text && a->box.inset(kSlack).overlaps(b->box.inset(kSlack)))
                    report(a->text->text, "overlaps " + b->text->text);
            }
        }
    }

    Player& player_;
    const host::Bitmap& screen_;
    std::vector<Line> lines_;
};

}  // namespace

std::string auditScreen(Player& player) {
    return Audit(player).faults;
}

}  // namespace player
