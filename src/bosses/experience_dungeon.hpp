#pragma once

#include "combat/master_attack.hpp"
#include "combat/meteor.hpp"

namespace bosses {

/// A menu bar that counts the experience dungeon's cooldown down on its door, beside doors to the race and the modes.
class 경험치던전사냥터 final : public Script {
public:
    struct Wiring {
        ui::Text& 경험치던전시간;
        ui::Image& 버튼이미지;
    };
    explicit 경험치던전사냥터(Wiring wiring) : w_(wiring) {}
    void onFrame() override;

    void 경험치던전버튼();
    void 보스버튼() { loadScene("BOSS"); }
    void 사냥터버튼() { loadScene("사냥터선택"); }

private:
    Wiring w_;
};

/// Runs the experience dungeon: its one monster, the relic and the master title's bursts.
class 경험치던전 final : public combat::MasterAttack {
public:
    struct Wiring {
        Display master;
        Template monstereventexp;
        ui::Text& 몬스터hp;
    };
    explicit 경험치던전(Wiring wiring) : MasterAttack(wiring.master), w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

    void 몬스터등장() { instantiate(w_.monstereventexp, {1.77F, 0.3F, 0}); }

private:
    Wiring w_;
    Handle<combat::meteodata> meteodata_;
};

/// The dungeon's monster: every hit pays experience, and the thousandth ends the visit.
class 경험치몬스터 final : public Script {
public:
    explicit 경험치몬스터(Template dropPopup) : 보스오브젝트획득캔버스(std::move(dropPopup)) {}
    void onStart() override;
    void onFrame() override;
    void onContact(Object& other) override;

    // The older field's drops.
    void 칼경험치획득();
    void 보스티켓획득();

private:
    Template 보스오브젝트획득캔버스;
};

}  // namespace bosses
