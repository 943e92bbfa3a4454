#pragma once

#include "hunting/grounds.hpp"

namespace hunting {

/// Where the older field makes a monster of the hunting grounds.
inline constexpr Vec3 kVisitorPoint{1.77F, -0.42F, 0};

/// What takes turns on the older field's screen: its own monsters, a hunting ground, or a boss.
struct FieldView {
    Object &전체일반몬스터, &일반몬스터hp바;
    Object &stage3배경, &stage3hp;
    Object &일반몬스터배경소리, &보스몬스터배경소리;

    void showMonsters(bool shown) const { setActive({전체일반몬스터, 일반몬스터hp바}, shown); }
    void showGround(bool shown) const { setActive({stage3배경, stage3hp}, shown); }
    void playBossMusic(bool boss) const;
    /// Sends every monster away and starts the boss music.
    void makeWayForBoss() const;
};

/// What shows while a stage boss is up.
struct StageBossBars {
    Object &보스hp바, &보스타임아웃, &보스포기버튼;

    void show(bool shown) const { setActive({보스hp바, 보스타임아웃, 보스포기버튼}, shown); }
};

/// Shows the monster of the saved stage, and pays for its boss.
class 스테이지 final : public Script {
public:
    struct Wiring {
        Objects 몬스터;
        FieldView view;
        StageBossBars bars;
        Object& 처치판넬;
        Template 골드보상캔버스;
    };
    explicit 스테이지(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { onFrame(); }
    void onFrame() override;

    void 보스골드얻기();
    void 보상획득클릭공통();

private:
    Wiring w_;
};

/// What the stage selectors and the ground picker have in common: each closes their panel and brings a view.
class ViewPicker : public Script {
public:
    struct Screen {
        Object &panel, &주인공;
        FieldView view;
    };
    explicit ViewPicker(Screen screen) : screen_(screen) {}

protected:
    void showView(bool ground) const;

private:
    Screen screen_;
};

/// The twenty stage selectors.
class 사냥터 final : public ViewPicker {
public:
    using ViewPicker::ViewPicker;
    void select(int stage);
    void 공통적용();
};

/// The ground picker: brings one monster of a hunting ground onto the older field.
class stage3나오기숨기기 final : public ViewPicker {
public:
    static constexpr int kGrounds = 5;

    stage3나오기숨기기(Screen screen, MonsterTemplates monsters) : ViewPicker(screen), monsters_(std::move(monsters)) {}
    void 몬스터(int ground);
    void 공통적용();

private:
    MonsterTemplates monsters_;
};

}  // namespace hunting
