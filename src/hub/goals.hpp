#pragma once

#include <span>

#include "hub/grants.hpp"

namespace hub {

/// A goal without an end: each claim pays gold and moves the target on by a step.
struct Goal {
    std::string_view claim;  ///< the name of its operation
    Saved<BigInt>& target;
    BigInt (*current)();
    int step;
    Grant reward;
    std::string_view unit{};

    bool reached() const { return current() >= target; }
};

/// Kills, normal attack, double attack, critical attack, adverts.
std::span<const Goal> goals();
bool anyGoalReached();

/// The goal panel.
class 보상 final : public Script {
public:
    struct Row {
        ui::Text& 텍스트;
        Object& 버튼;
    };
    /// A row for each goal, in their order.
    explicit 보상(std::vector<Row> rows) : rows_(std::move(rows)) {}
    void onFrame() override;

    void claim(std::size_t index);

private:
    std::vector<Row> rows_;
};

}  // namespace hub
