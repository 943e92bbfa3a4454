#pragma once

#include "combat/hit_roll.hpp"
#include "combat/meteor.hpp"

namespace combat {

/// Resolves what strikes a monster: lowers its saved hit points, shows the number and asks for the sound.
class hitdamage final : public Script {
public:
    struct Wiring {
        Template 데미지텍스트, 크리티컬데미지, 더블어택데미지, 도끼데미지, 히든데미지;
        Template 경험치획득표시, 이벤트데미지이펙트;
        Template 메테오골드, 메테오데미지;
        Template 총알;  ///< the shot of the relic's share
        Meteors meteors;
    };
    explicit hitdamage(Wiring wiring) : w_(std::move(wiring)) {}

    // The hero's hits: on a hunting ground, in the race, on the final boss, in the experience dungeon.
    void 히트데미지();
    void 보스데미지();
    void 최종보스데미지();
    void 이벤트데미지();
    /// The hidden damage that follows a hit on a hunting ground.
    void 히든데미지텍스트();

    // A meteor's hits on the same four.
    void 메테오데미지띄우기();
    void 보스메테오데미지();
    void 최종보스메테오데미지();
    void 이벤트메테오데미지();

    void 총알발사();
    void 추가메테오();

private:
    /// Rolls and shows a hero hit; the caller takes the amount off its target.
    BigInt strike();
    /// Shows a meteor's damage and pays its gold; the caller takes the amount off its target.
    BigInt meteorStrike(bool feverCounts, Vec3 goldAt);
    /// Takes one hit point off an experience monster and draws the base of what that pays.
    int chipExperienceMonster();
    ui::Text& gainExperience(const BigInt& amount, const Template& text);
    void playMeteorSound();
    void shareStep();
    void multiHitStep();
    void everyOtherTime(int& counter, bool owned, void (hitdamage::*followUp)());

    Wiring w_;
    int 메테오공유횟수 = 1;
    int 메테오다단횟수 = 1;
};

}  // namespace combat
