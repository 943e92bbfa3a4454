#pragma once

#include <span>

#include "state/prelude.hpp"

namespace growth {

struct Trade {
    const char* name;
    Saved<BigInt>& pays;
    std::int64_t price;
    Saved<BigInt>& receives;
    std::int64_t yield;
    const char* continuousName = nullptr;  ///< of the operation that repeats it, if there is one
};

/// The seventeen trades, those between the same two currencies together.
std::span<const Trade> trades();

/// Changes one gold bar into gold. False if there is none.
[[nodiscard]] bool breakGoldBar();

/// The exchange: fixed trades between the currencies, made once or in every frame. It sits on its own panel.
class 거래소 final : public Script {
public:
    struct Wiring {
        Object &거래소판넬, &정보창관련;
        Template 재료부족;
        ui::Text& 보스처치수텍스트;
    };
    explicit 거래소(Wiring wiring) : w_(std::move(wiring)) {}
    void onFrame() override;
    /// Nothing is spent behind a closed panel, nor when it opens again.
    void onDisable() override { 연속구매정지(); }

    void 교환(const Trade& trade);
    void 연속교환(const Trade& trade) { 넘버 = &trade; }
    void 연속구매정지() { 넘버 = nullptr; }
    bool repeats(const Trade& trade) const { return 넘버 == &trade; }

    void 거래소판넬열기() { open(true); }
    void 거래소판넬닫기() { open(false); }

private:
    void open(bool opened);

    Wiring w_;
    const Trade* 넘버 = nullptr;  ///< the trade that repeats
};

}  // namespace growth
