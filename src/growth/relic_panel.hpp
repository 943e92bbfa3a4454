#pragma once

#include "state/prelude.hpp"

namespace growth {

/// The relic panel: it sells the meteor relic, its two further levels and the share, and draws for improvements.
class 메테오구매 final : public Script {
public:
    static constexpr int kDrawPrice = 50'000;  ///< gems; the relic itself costs the same
    static constexpr int kEvolvePrice = 50;    ///< rebirth gems
    static constexpr int kAwakenPrice = 1;     ///< gold bars
    static constexpr int kSharePrice = 100;    ///< rebirth gems

    /// A purchase that is made once: then its text says so and the rest of it goes.
    struct Step {
        ui::Text& 텍스트;
        Object& 나머지;
    };
    struct Wiring {
        Template 재료부족;
        Object &보유, &미보유;
        ui::Text &구매여부텍스트, &획득텍스트, &설명텍스트, &메테오레벨, &메테오제목;
        Objects 메테오이미지;  ///< of levels 1 to 3
        Object& 구매버튼;      ///< shown from level 2 on
        Step 레벨업, 진화, 공유;
        Object& 각성효과이미지;
        ui::Text& 각성효과텍스트;
        Object& raneffect;
    };
    explicit 메테오구매(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { 보유여부(); }
    void onFrame() override;

    void 메테오구매버튼();
    void 메테오레벨업();
    void 진화구매();
    void 메테오공유();

private:
    /// Takes the price if the purchase is allowed and covered, and shows the shortage if not.
    bool buy(bool allowed, Saved<BigInt>& purse, int price);
    /// Applies one draw and tells its result.
    std::string 뽑기();
    /// Shows the owned or the unowned side and hides the other, which leaves no 전체닫기 to run first.
    void 보유여부();
    void 텍스트공통();

    Wiring w_;
};

}  // namespace growth
