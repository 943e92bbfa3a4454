#pragma once

#include "hub/buffs.hpp"

namespace hunting {

using hub::BuffKind;

inline constexpr const char* kUnlimitedBuffs = "무제한 버프 사용중";

Saved<BigInt>& potionsOwned(BuffKind kind);

/// Five potion buttons, each of which spends a potion to start or extend its buff.
class PotionPanel : public Script {
public:
    struct Wiring {
        hub::PerBuff<hub::BuffDisplay> displays{};
        hub::PerBuff<ui::Text*> counts{};
        Template 적용캔버스, 수량부족캔버스;
    };
    explicit PotionPanel(Wiring wiring) : w_(std::move(wiring)) {}

    void 공격력증가물약사용() { use(BuffKind::attack); }
    void 골드획득증가물약사용() { use(BuffKind::gold); }
    void 칼경험치획득증가물약사용() { use(BuffKind::experience); }
    void 보스처치물약사용() { use(BuffKind::bossKills); }
    void 적생성딜레이감소사용() { use(BuffKind::spawnDelay); }
    void 사용후텍스트();

protected:
    hub::BuffDisplay& display(BuffKind kind) { return w_.displays[kind]; }

private:
    void use(BuffKind kind);
    virtual void extend(BuffKind kind) = 0;

    Wiring w_;
};

/// The potions of a battle: their timers are saved, and in the unlimited mode all five are always in force.
class 사냥터아이템 final : public PotionPanel {
public:
    static constexpr float kSeconds = 1200;

    using PotionPanel::PotionPanel;
    void onStart() override;
    void onFrame() override;

    void 아이템사용();
    void 무제한버프사용();

private:
    static constexpr float kSpawnSeconds = 0.1F;
    void extend(BuffKind kind) override;
};

/// The older field's potions: their time is lost with the scene, and there is no unlimited mode.
class item final : public PotionPanel {
public:
    static constexpr float kSeconds = 300;

    using PotionPanel::PotionPanel;
    void onFrame() override;

private:
    static constexpr float kSpawnSeconds = 0.15F;
    void extend(BuffKind kind) override;

    hub::PerBuff<float> timers_;
};

}  // namespace hunting
