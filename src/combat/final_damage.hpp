#pragma once

#include "state/prelude.hpp"

namespace combat {

/// The ceiling of the four upgradeable damage stats.
inline constexpr int kStatCap = 2'000'000'000;
inline constexpr int kCappedStats = 6;

/// Whether a damage stat has nowhere left to go; a negative one counts as having run over.
bool atCap(const BigInt& stat);
/// Whether a chance, in percent, has reached the 200 that count as its cap.
bool fullChance(float percent);

/// Rebirths x pet x chances x axe: what multiplies every final damage value.
BigInt growthMultiplier();

/// Clamps the stats, records the third enhancement's conditions and writes the three final damage values.
/// Tells which stats stand at their cap, in the order of the conditions.
std::array<bool, kCappedStats> recomputeDamage();

/// Applies the pet when its scene opens, and recomputes the damage on request.
class damageall final : public Script {
public:
    void onStart() override { 메인펫등장(); }
    void 메인펫등장();
    void 데미지확인() { recomputeDamage(); }
    void 공통삭제();
};

/// Recomputes the damage once, when its scene opens.
class 데미지스크립트 final : public Script {
public:
    void onStart() override { damage(); }
    void damage() { recomputeDamage(); }
};

/// Recomputes the damage every frame and turns the upgrade screen's capped rows to MAX.
class newdamage final : public Script {
public:
    struct Row {
        Objects hidden, shown;  ///< at the cap
    };
    struct Wiring {
        /// Base, critical and double damage, second enhancement, double chance, critical chance.
        std::array<Row, kCappedStats> rows;
        ui::Text& 상단1차맥스레벨안내텍스트;
    };
    explicit newdamage(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { damage(); }
    void onFrame() override { damage(); }
    void damage();

private:
    Wiring w_;
};

}  // namespace combat
