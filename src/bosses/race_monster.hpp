#pragma once

#include <memory>

#include "state/prelude.hpp"

namespace bosses {

/// From this floor on, kills are counted and may drop a rebirth gem.
inline constexpr int kFirstCountedFloor = 100;

/// The hit points with which the current race monster began.
BigInt raceMonsterFullHitPoints();

/// A monster of the boss race: it sets its floor's hit points and gold, and its death moves the run one floor up.
class xinbossmonster final : public Script {
public:
    struct Texts {
        Template 골드보상캔버스, 보석보상, 죽음이미지, 환생석획득, 보스오브젝트획득캔버스;
    };
    /// All the monsters of a scene share their texts.
    explicit xinbossmonster(std::shared_ptr<const Texts> texts) : texts_(std::move(texts)) {}
    void onStart() override;
    void onFrame() override;
    void onContact(Object& other) override;

    void 보스죽음();

    // The older field's drops.
    void 칼경험치획득();
    void 보스티켓획득();

private:
    void payGold();
    void drawGems();
    void drawRebirthGem();

    std::shared_ptr<const Texts> texts_;
};

}  // namespace bosses
