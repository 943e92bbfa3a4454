#pragma once

#include "combat/hit_roll.hpp"
#include "platform/audio.hpp"

namespace hunting {

/// What a hit deals on the older field: raw stats and the attack buffs, without fever, costume, rebirths or axe.
BigInt olderDamage(combat::HitKind kind);

/// The older hit rule, with the numbers and sounds that go with it.
struct OlderHit {
    Template 데미지텍스트, 크리티컬데미지, 더블어택데미지;
    platform::AudioSource &치명타어택사운드, &더블어택사운드;

    /// Rolls and shows one hit; the caller takes the amount off its target.
    BigInt strike(const Object& target, platform::Random& random) const;
};

/// A monster that keeps its hit points itself, also while it is hidden, and is struck by the older rule.
class OlderFoe : public Script {
public:
    struct Body {
        BigInt enemyhp;
        ui::Text& 몬스터hp;  ///< shared by all that take turns in one place
        OlderHit hit;
    };
    explicit OlderFoe(Body body) : body_(std::move(body)), 만피초기화(body_.enemyhp) {}
    void onEnable() override { showHitPoints(); }
    void onContact(Object& other) override;

    /// Makes the hit points that are left the full ones.
    void hp초기화() { 만피초기화 = body_.enemyhp; }
    float shareLeft() const { return body_.enemyhp.shareOf(만피초기화); }

protected:
    bool beaten() const { return body_.enemyhp <= 0; }
    void heal() { body_.enemyhp = 만피초기화; }
    void showHitPoints() const { body_.몬스터hp.text = body_.enemyhp.text(); }
    void showNoHitPoints() const { body_.몬스터hp.text = "0"; }

private:
    Body body_;
    BigInt 만피초기화;
};

}  // namespace hunting
