#pragma once

#include <memory>

#include "hunting/grounds.hpp"

namespace hunting {

/// A monster of the hunting ground: passes hits on, and pays out once its hit points are gone.
class 일반몬스터hp스테이지3 final : public Script {
public:
    struct Texts {
        Template 골드보상캔버스, 보석보상, 보스티켓보상, 의상조각보상, 보스오브젝트획득캔버스;
    };
    /// All the monsters of a scene share their texts.
    explicit 일반몬스터hp스테이지3(std::shared_ptr<const Texts> texts) : texts_(std::move(texts)) {}
    void onStart() override;
    void onFrame() override;
    void onContact(Object& other) override;

    // The older field's drops.
    void 칼경험치획득();
    void 보스티켓획득();

private:
    void die();
    void normalKill();
    void eventKill();
    void ultraKill();
    void payGold(const BigInt& base, std::string (*digits)(const BigInt&));
    void payGems(int base);

    std::shared_ptr<const Texts> texts_;
};

/// A kill outside a fever brings the next fever one kill nearer.
void countTowardFever();

/// After a kill or a hit that paid experience: refreshes the hunting panel, then advances the experience track.
void advanceExperience(const Scene& scene);

}  // namespace hunting
