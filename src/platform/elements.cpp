#include "platform/elements.hpp"

#include <algorithm>

#include "platform/script.hpp"
#include "platform/text.hpp"

namespace ui {

float Slider::value() const {
    return std::max(minValue, std::min(value_, maxValue));
}

void Slider::setValue(float value) {
    value_ = value;
    value_ = this->value();
}

Object& ScrollList::content() {
    if (!content_) content_ = &add(area());
    return *content_;
}

float ScrollList::contentHeight() {
    float height = box.h;
    for (const auto& row : content().children()) {
        if (row->active()) height = std::max(height, row->box.bottom());
    }
    return height;
}

void ScrollList::scrollTo(float offset) {
    content().box.y = -std::clamp(offset, 0.F, contentHeight() - box.h);
}

void ScrollList::reveal(const Object& row) {
    const Rect view = screenBox();
    const Rect place = row.screenBox();
    if (place.y < view.y || place.bottom() > view.bottom()) scrollTo(offset() + place.centre().y - view.centre().y);
}

void InputField::type(std::string_view typed) {
    std::u32string characters = platform::decodeUtf8(text) + platform::decodeUtf8(typed);
    std::erase_if(characters, [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); });
    text = platform::encodeUtf8(characters.substr(0, kMostCharacters));
    composing.clear();
}

// A plain key that the input method lets past a pending syllable can arrive before that syllable's own commit.
// The syllable goes first, and its late commit is dropped. Any other text in its place is what the syllable became.
void InputField::enter(std::string_view typed) {
    const bool plainKey = !typed.empty() && std::ranges::all_of(typed, [](char c) { return c >= ' ' && c < 0x7F; });
    if (!composing.empty() && plainKey) {
        committedEarly_ = composing;
        type(composing);
    } else if (!committedEarly_.empty() && typed == committedEarly_) {
        committedEarly_.clear();
        return;
    }
    type(typed);
}

void InputField::compose(std::string syllable) {
    if (!syllable.empty()) committedEarly_.clear();
    composing = std::move(syllable);
}

void InputField::erase() {
    const std::u32string characters = platform::decodeUtf8(text);
    text = platform::encodeUtf8(characters.substr(0, characters.size() - 1));
}

}  // namespace ui
