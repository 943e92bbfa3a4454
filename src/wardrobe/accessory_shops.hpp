#pragma once

#include "combat/costume_layers.hpp"

namespace wardrobe {

/// Sells the ten colours of one kind of accessory for costume pieces, and puts them on.
class AccessoryShop : public Script {
public:
    static constexpr int kPrice = 50;

    struct Buttons {
        Object &구매버튼, &보유버튼, &장착버튼;
    };
    struct Wiring {
        std::vector<Buttons> colours;  ///< colour k at k - 1
        Template 구매완료캔버스, 재료부족;
    };
    void onStart() override;
    void onFrame() override;

    // A button puts its colour and kind before these three names: 흰모자보기버튼, 빨간장갑구매하기버튼,
    // 검정기본꼬리장착.
    /// Lets the preview hero try a colour on.
    void 보기버튼(int colour) { kind_.slot = colour; }
    void 구매하기버튼(int colour);
    void 장착(int colour);
    void 전체장착해제();
    void 나가기();
    void 결제초기화();

protected:
    AccessoryShop(const combat::Accessory& kind, Wiring wiring) : kind_(kind), w_(std::move(wiring)) {}

private:
    const combat::Accessory& kind_;
    Wiring w_;
};

/// The hat shop.
class 드레스룸 final : public AccessoryShop {
public:
    explicit 드레스룸(Wiring wiring) : AccessoryShop(combat::kHats, std::move(wiring)) {}
};

/// The glove shop.
class 장갑스크립트 final : public AccessoryShop {
public:
    explicit 장갑스크립트(Wiring wiring) : AccessoryShop(combat::kGloves, std::move(wiring)) {}
};

/// The tail shop.
class 기본꼬리스크립트 final : public AccessoryShop {
public:
    explicit 기본꼬리스크립트(Wiring wiring) : AccessoryShop(combat::kTails, std::move(wiring)) {}
};

/// Takes off every accessory and the Santa outfit.
class 전체장착해제스크립트 final : public Script {
public:
    explicit 전체장착해제스크립트(Object& outfit) : 산타의상(outfit) {}
    void 전체장착해제();

private:
    Object& 산타의상;
};

}  // namespace wardrobe
