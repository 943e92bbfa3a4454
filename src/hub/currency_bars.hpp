#pragma once

#include "state/prelude.hpp"

namespace hub {

struct CurrencyTexts {
    ui::Text &골드, &보석, &보스티켓, &환생보석, &골드스타;

    /// A zero amount shows its unit word alone.
    void write() const;
    /// Anything up to zero shows as 0.
    void writeWithZeros() const;
};

/// A currency bar that is rewritten every frame.
class 메인상단UI final : public Script {
public:
    explicit 메인상단UI(CurrencyTexts texts) : texts_(texts) {}
    void onFrame() override { texts_.write(); }

private:
    CurrencyTexts texts_;
};

/// A currency bar that is rewritten every half second.
class 상단UI스크립트 final : public Script {
public:
    explicit 상단UI스크립트(CurrencyTexts texts) : texts_(texts) {}
    void onStart() override { 상단텍스트(); }
    void 상단텍스트();

private:
    CurrencyTexts texts_;
};

/// The hub's currency bar, the multiplier in force and the stats card.
class UIManager final : public Script {
public:
    struct Wiring {
        CurrencyTexts currencies;
        ui::Text &적용배수텍스트, &정보설명2;
    };
    explicit UIManager(Wiring wiring) : w_(wiring) {}
    void onStart() override;
    /// Rewrites all three, and again every half second.
    void 상단ui();

private:
    Wiring w_;
};

}  // namespace hub
