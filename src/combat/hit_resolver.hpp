#pragma once

#include "combat/hit_roll.hpp"
#include "combat/meteor.hpp"

namespace combat {

/// Resolves what strikes a monster: lowers its saved hit points, shows the number and asks for the sound.
class HitResolver : public Script {
public:
    struct Wiring {
        Template 데미지텍스트, 크리티컬데미지, 더블어택데미지, 도끼데미지, 히든데미지;
        Template 경험치획득표시, 이벤트데미지이펙트;
        Template 메테오골드, 메테오데미지;
        Template 총알;  ///< the shot of the relic's share
        Meteors meteors;
    };

    // The hero's hits: on a hunting ground, in the race, on the final boss, in the experience dungeon.
    void 히트데미지();
    void 보스데미지();
    void 최종보스데미지();
    void 이벤트데미지();

    // A meteor's hits on the same four.
    void 메테오데미지띄우기();
    void 보스메테오데미지();
    virtual void 최종보스메테오데미지();
    void 이벤트메테오데미지();

    void 총알발사();
    void 추가메테오();

protected:
    /// Where one resolver differs from another.
    struct Rules {
        Saved<BigInt>& finalBoss;  ///< the hit points that the final-boss hits lower
        bool woundsUltra;          ///< whether ground hits reach the monsters of the ultra tiers
        bool axeBreaksCap;         ///< outside the race, an axe above its cap deals the cap and then all of its damage
        bool plainMeteors;         ///< on a ground and in the race, a meteor sounds like a normal hit
        HitKind experienceSound;
    };
    HitResolver(Wiring wiring, Rules rules) : w_(std::move(wiring)), rules_(rules) {}
    const Wiring& wiring() const { return w_; }

private:
    void woundGroundMonster(const BigInt& amount) const;
    /// Rolls and shows a hero hit; the caller takes the amount off its target.
    BigInt strike(bool axeBreaksCap);
    /// Shows a meteor's damage and pays its gold; the caller takes the amount off its target.
    BigInt meteorStrike(bool feverCounts, Vec3 goldAt, bool plainSound);
    /// Takes one hit point off an experience monster and draws the base of what that pays.
    int chipExperienceMonster();
    ui::Text& gainExperience(const BigInt& amount, const Template& text);
    void playMeteorSound();
    void shareStep();
    void multiHitStep();
    void everyOtherTime(int& counter, bool owned, void (HitResolver::*followUp)());

    Wiring w_;
    Rules rules_;
    int 메테오공유횟수 = 1;
    int 메테오다단횟수 = 1;
};

/// The resolver of every battle but the hidden dungeon.
class hitdamage final : public HitResolver {
public:
    explicit hitdamage(Wiring wiring);

    /// The hidden damage that follows a hit on a hunting ground.
    void 히든데미지텍스트();
    void 최종보스메테오데미지() override;
};

}  // namespace combat
