#pragma once

#include "state/prelude.hpp"

namespace hunting {

struct Difficulty {
    const char* name;
    int coefficient;  ///< of an ultra tab; 0 on a tab of fixed grounds
};

inline constexpr std::array<Difficulty, 12> kDifficulties{{
    {"노말", 0},
    {"하드", 0},
    {"극하드", 0},
    {"초극하드", 1},
    {"지옥", 3},
    {"불지옥", 5},
    {"극지옥", 100},
    {"초극지옥", 200},
    {"각성", 50'000},
    {"준각성", 100'000},
    {"극각성", 500'000},
    {"초극각성", 1'000'000},
}};
/// The tabs from this one on are locked below the axe level that follows.
inline constexpr int kFirstLockedTab = 2;
inline constexpr int kUnlockingAxe = 10;

/// The catalogue's twelve difficulty tabs, their locks and the kill-estimate panel.
class 사냥선택 final : public Script {
public:
    struct Tab {
        Object& panel;
        ui::Image& 이미지;
    };
    struct Wiring {
        std::vector<Tab> tabs;
        Objects 자물쇠;
        Object& 처치예상;
        Objects 메뉴판넬;  ///< two rows of tabs, shown in turn
        ui::Text& 버튼텍스트;
    };
    explicit 사냥선택(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override { setActive(w_.자물쇠, DataController.도끼 < kUnlockingAxe); }

    /// Opens a tab, counted from 0 (노말버튼 to 초극각성버튼); hides the others (공통적용) and greys them
    /// (버튼색상초기화).
    void 버튼(int tab);
    void 메뉴열기();
    void 처치예상열기() { w_.처치예상.show(); }
    void 처치예상닫기() { w_.처치예상.hide(); }

private:
    Wiring w_;
    int 메뉴 = 0;
};

}  // namespace hunting
