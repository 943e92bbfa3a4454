#pragma once

#include "state/prelude.hpp"

namespace combat {

/// What every battle controller has for the master title: a badge, and bursts of five shots every 3.2 s.
class MasterAttack : public Script {
public:
    struct Display {
        Object& 마스터칭호;
        Object& 마스터공격;
        Template 총알;
    };
    explicit MasterAttack(Display display) : master_(std::move(display)) {}

    /// Shows the badge and starts the bursts if the title is held; else hides the badge.
    void 마스터칭호여부();
    void 마스터공격시작();
    void 총알발사();
    void 공격없애기();

private:
    static constexpr int kShots = 5;

    Display master_;
    int 공격횟수 = kShots;
};

}  // namespace combat
