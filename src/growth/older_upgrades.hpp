#pragma once

#include "state/prelude.hpp"

namespace growth {

/// The older upgrades' price for a cost base; it stops at the largest int.
int olderUpgradePrice(int costBase);

/// An older upgrade row, with a level and a price of its own. All three raise the base damage, whatever their names.
class OlderUpgrade : public Script, public state::PricedUpgradeRecord {
public:
    struct Wiring {
        std::string upgradeName;
        ui::Text &제목, &upgradeDisplayer, &비용;
    };
    explicit OlderUpgrade(Wiring wiring) : w_(std::move(wiring)) { upgradeName = w_.upgradeName; }
    void onStart() override;

    void 일반데미지();
    void UpdateUI() const;

private:
    Wiring w_;
};

class 기본데미지업그레이드 final : public OlderUpgrade {
public:
    using OlderUpgrade::OlderUpgrade;
};

class 치명타데미지업그레이드 final : public OlderUpgrade {
public:
    using OlderUpgrade::OlderUpgrade;
};

class 치명타확률업그레이드 final : public OlderUpgrade {
public:
    using OlderUpgrade::OlderUpgrade;
};

}  // namespace growth
