#pragma once

#include "scenes/kit/buttons.hpp"

namespace scenes::developer {

/// A scrolling column of headings and rows, each row a read-out with its buttons.
class ControlList {
public:
    struct Action {
        std::string caption;
        platform::Operation operation;
        kit::Look look = kit::Look::quiet;
    };

    ControlList(Object& parent, Rect box);

    void heading(std::string text);
    /// An empty card, for a row that is laid out by hand.
    Object& blankRow();
    /// Puts the buttons at the right end of a row; returns the room left of them.
    static Rect addButtons(Object& row, const std::vector<Action>& actions);
    /// A name over a value that is kept up to date.
    void row(std::string name, std::function<std::string()> value, const std::vector<Action>& actions);
    void row(std::string name, const state::Property& value, const std::vector<Action>& actions);

private:
    Rect nextPlace(float height);

    Object& content_;
    float bottom_ = 0;
};

}  // namespace scenes::developer
