#include "player/audit.hpp"

#include <algorithm>

#include "scenes/kit/theme.hpp"

namespace player {
namespace {

using platform::kScreen;
using platform::listAround;

constexpr float kSlack = 1;  // pixels
constexpr float kSmallestStyle = 22;

bool inside(const Rect& box, const Rect& bounds) {
    const Rect common = box.within(bounds);
    return common.w >= box.w - kSlack && common.h >= box.h - kSlack;
}

/// Floating texts and popups come and go over whatever is there.
bool passing(const Object* object) {
    for (; object; object = object->parent()) {
        if (object->tag == "popup" ||
            (object->parent() == &object->scene().world() && object != &object->scene().stage()))
            return true;
    }
    return false;
}

class Audit {
public:
    explicit Audit(Player& player) : player_(player) {
        for (Object* control : player.shownControls()) checkControl(*control);
        const std::vector<ui::Text*> texts = player.shownTexts();
        player.scene().forEachObject([&](Object& object) {
            const auto text = std::ranges::find(texts, &object);
            if (text != texts.end()) checkText(**text);
            if (object.shown() && (object.blocks || object.isControl())) hideTextsUnder(object);
        });
        checkOverlaps();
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
        const Object* list = listAround(object.parent());
        return list ? box.within(list->screenBox()) : box;
    }

    void checkControl(Object& control) {
        const std::string& name = Player::operationOf(control).name;
        const Rect box = control.screenBox();
        if (!Player::operationOf(control).run) report(fmt::format("control at {}, {}", box.x, box.y), "does nothing");
        if (std::min(box.w, box.h) < kit::kTouch - kSlack) report(name, "touch area is too small");
        if (listAround(&control)) return;
        if (!inside(box, kScreen)) report(name, "leaves the screen");
        Object* over = platform::Input::objectAt(player_.scene(), box.centre());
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
            const Rect box{letters.x + line.box.x - layout.bounds.x, letters.y + line.box.y - layout.bounds.y,
                           line.box.w, line.box.h};
            if (const Rect seen = visiblePart(text, box); seen.w > 0 && seen.h > 0) lines_.push_back({&text, seen});
        }
    }

    void hideTextsUnder(Object& cover) {
        if (!dynamic_cast<ui::Image*>(&cover)) return;
        const Rect box = visiblePart(cover, cover.screenBox());
        std::erase_if(lines_, [&](const Line& line) { return box.contains(line.box.centre()); });
    }

    void checkOverlaps() {
        for (auto a = lines_.begin(); a != lines_.end(); ++a) {
            for (auto b = a + 1; b != lines_.end(); ++b) {
                if (a->text != b->text && a->box.inset(kSlack).overlaps(b->box.inset(kSlack)))
                    report(a->text->text, "overlaps " + b->text->text);
            }
        }
    }

    Player& player_;
    std::vector<Line> lines_;
};

}  // namespace

std::string auditScreen(Player& player) {
    return Audit(player).faults;
}

}  // namespace player
