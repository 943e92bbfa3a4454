#pragma once

#include "state/prelude.hpp"

namespace side {

/// Space writes the screen to a file named after the time of day.
class Screenshot final : public Script {
public:
    void onFrame() override;
};

/// Stores an object's scale under keys of its own.
class scalesave final : public Script {
public:
    explicit scalesave(Object& scaled) : cuve(scaled) {}
    void OnClick();

private:
    Object& cuve;
};

/// Gives an object the stored scale, which is nothing at all while none is stored.
class scaleload final : public Script {
public:
    explicit scaleload(Object& scaled) : cuve(scaled) {}
    void OnClick();

private:
    Object& cuve;
};

/// A number that is stored under a key of its own.
class levelsave final : public Script {
public:
    int level = 0;

    void onStart() override { loadd(); }
    void savee() const { platform::store().setInt("level", level); }
    void loadd() { level = platform::store().getInt("level"); }
};

/// Wipes the saved game and lets the scene run on.
class deleteall final : public Script {
public:
    void 초기화() { platform::store().deleteAll(); }
};

/// Holds hit points and does nothing.
class enemy_data final : public Script {
public:
    explicit enemy_data(int hitPoints) : hp(hitPoints) {}
    int& HP() { return hp; }

private:
    int hp;
};

/// Holds a text and an object and does nothing.
class admin final : public Script {
public:
    admin(ui::Text& text, Object& panel) : admintext(text), pay(panel) {}

    ui::Text& admintext;
    Object& pay;
};

}  // namespace side
