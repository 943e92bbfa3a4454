#pragma once

#include "combat/floating_texts.hpp"

namespace combat {

/// The older fever: ten seconds from the saved trigger. At all other times it holds the fever values off, so it has no
/// place in a scene with the hunting ground's fever.
class 피버타임 final : public Script {
public:
    void onStart() override;
    void onFrame() override;
    void 피버적용();
    void 피버적용해제();

private:
    static constexpr float kSeconds = 10;
    float 피버시간 = kSeconds + 1;
};

/// Pays the field monster's gold again at every touch for as long as it lies dead.
class 피버골드터치 final : public Script {
public:
    explicit 피버골드터치(Template goldText) : 골드보상캔버스(std::move(goldText)) {}
    void 피버골드();

private:
    Template 골드보상캔버스;
};

/// Jumps to a random spot near where it was made, and goes after three seconds.
class 뮤렌피버타임 final : public 일반데미지 {
public:
    뮤렌피버타임();
};

/// A panel that starts closed.
class 뮤란전용 final : public Script {
public:
    explicit 뮤란전용(Object& panel) : 판넬(panel) {}
    void onStart() override { 닫기(); }
    void 열기() { 판넬.show(); }
    void 닫기() { 판넬.hide(); }

private:
    Object& 판넬;
};

}  // namespace combat
