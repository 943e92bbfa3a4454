#pragma once

#include "platform/audio.hpp"
#include "state/prelude.hpp"

namespace growth {

/// The values of 일반데미지자동여부: which row is bought once every frame.
enum Repeat : int {
    kRepeatNothing,
    kRepeatDamage,
    kRepeatCriticalDamage,
    kRepeatDoubleDamage,
    kRepeatCriticalChance,
    kRepeatDoubleChance
};

/// The first tier of upgrades: three damage stats for gold, two chances and the older hunt interval for gems.
class UpgradeButton final : public Script, public state::UpgradeRecord {
public:
    static constexpr int kCriticalChancePrice = 100;
    static constexpr int kDoubleChancePrice = 500;
    static constexpr int kIntervalPrice = 10;

    struct Wiring {
        std::string upgradeName;
        ui::Text& 제목;
        ui::Text &중간설명, &중간설명2, &더블어택데미지텍스트;      ///< the gold rows
        ui::Text &중간설명3, &더블어택확률텍스트, &자동사냥텍스트;  ///< the gem rows
        Object &자동사냥맥스레벨, &자동사냥기본버튼, &자동사냥속도텍스트;
        ui::Text& 연속강화텍스트;
        platform::AudioSource& 레벨업소리;
        Template 재료부족;
    };
    explicit UpgradeButton(Wiring wiring);
    void onStart() override;
    void onFrame() override;

    void 일반데미지();
    void 치명타데미지();
    void 더블어택데미지();
    void 치명타확률();
    void 더블어택확률();
    void 자동사냥속도();

    void UpdateUI();
    void 치명타데미지UpdateUI();
    void 더블어택데미지UpdateUI();
    void 치명타확률UpdateUI();
    void 더블어택확률UpdateUI();
    void 자동사냥속도UpdateUI();

private:
    using Refresh = void (UpgradeButton::*)();

    void buyForGold(const auto& row, Refresh refresh);
    void buyChance(int price, Saved<float>& chance, Refresh refresh);
    void bought(bool countsAsLevel, Refresh refresh);
    void showGoldRow(const auto& row, ui::Text& text);
    void show(ui::Text& row, std::string text);
    void repeat();

    Wiring w_;
};

}  // namespace growth
