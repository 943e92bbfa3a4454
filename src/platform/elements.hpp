#pragma once

#include <optional>
#include <string>

#include "platform/object.hpp"

/// The objects that show something, on the screen or in the world.
namespace ui {

using platform::Color;
using platform::Object;
using platform::Rect;

/// The name of a picture, like "icons/gold". The empty name is fully transparent.
using Sprite = std::string;

/// A rounded plate of any size.
struct Plate {
    Color fill;
    float radius = 0;
    float outline = 0;
    Color outlineColor{};
    float lip = 0;       ///< height of a darker lower edge
    bool gloss = false;  ///< a lighter upper half
    bool operator==(const Plate&) const = default;
};

/// A picture fitted into the box, or a plate that fills it.
class Image : public Object {
public:
    Image(Rect box, Sprite sprite) : Object(box), sprite(std::move(sprite)) {}
    Image(Rect box, Plate plate) : Object(box), plate(plate) {}

    Sprite sprite;
    std::optional<Plate> plate;
    Color color;           ///< multiplies the image, not its children
    float fillAmount = 1;  ///< how much of it shows, from the left
};

enum class Align { start, centre, end };

struct TextStyle {
    float size = 28;  ///< shrinks as far as needed to fit the box
    Color color{};
    Align align = Align::centre;
    Align vertical = Align::centre;
    bool outlined = false;
    bool wraps = false;  ///< breaks long lines rather than shrinking
    bool operator==(const TextStyle&) const = default;
};

class Text : public Object, public TextStyle {
public:
    Text(Rect box, std::string text, TextStyle style) : Object(box), TextStyle(style), text(std::move(text)) {}

    std::string text;
    /// Pushed back inside the screen's sides wherever its object goes.
    bool floating = false;

    /// Sets the size in the finer points in which the world's floating texts are measured.
    void setWorldFontSize(int points) { size = static_cast<float>(points) * 0.24F; }
};

/// A value between two ends; its children draw it.
class Slider : public Object {
public:
    using Object::Object;

    float minValue = 0;
    float maxValue = 1;

    float value() const;
    /// Kept between the ends.
    void setValue(float value);
    float fraction() const { return maxValue > minValue ? (value() - minValue) / (maxValue - minValue) : 0; }

private:
    float value_ = 0;
};

/// A window onto a taller column, moved by dragging or the wheel.
class ScrollList : public Object {
public:
    explicit ScrollList(Rect box) : Object(box) { clips = blocks = true; }

    /// What scrolls; it is as tall as its active children reach.
    Object& content();
    float contentHeight();
    float offset() { return -content().box.y; }
    void scrollTo(float offset);
    /// Scrolls until a descendant is in view.
    void reveal(const Object& row);

private:
    Object* content_ = nullptr;
};

/// One line of typed text; its children draw it.
class InputField : public Object {
public:
    explicit InputField(Rect box) : Object(box) { blocks = true; }

    static constexpr std::size_t kMostCharacters = 64;

    std::string text;
    std::string composing;  ///< the syllable that is still being put together
    bool focused = false;

    /// Appends what is printable and fits.
    void type(std::string_view typed);
    /// Text from the keyboard or the input method.
    void enter(std::string_view typed);
    void compose(std::string syllable);
    void erase();

private:
    std::string committedEarly_;  ///< a syllable whose commit is still on its way
};

}  // namespace ui
