#pragma once

#include "platform/audio.hpp"
#include "state/prelude.hpp"

namespace bosses {

/// The final boss's chest: one tap rolls for the master title and then pays a reward every half second.
class 최종보스보물상자 final : public Script {
public:
    static constexpr int kRewards = 100;

    struct Wiring {
        Template 데미지텍스트;
        ui::Text& 상단피텍스트;
        Object& 보상판넬;
        ui::Text &골드최종텍스트, &보석최종텍스트, &의상조각최종텍스트, &환생보석최종텍스트, &마스터칭호텍스트;
        Object& exits;  ///< hidden while it pays, since leaving would forfeit the rest
        platform::AudioSource& fanfare;
    };
    explicit 최종보스보물상자(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { w_.보상판넬.hide(); }

    void open();
    bool opened() const { return 랜덤갯수 != 0; }
    int rewardsLeft() const { return 보상정산; }

    void 마스터칭호획득();
    /// Pays the next reward, or sums up after the last.
    void 전체랜덤();
    void 텍스트();

    void 골드획득();
    void 보석획득();
    void 환생보석획득();
    // The draw never picks these two.
    void 티켓획득();
    void 의상조각획득();

private:
    struct Reward {
        const char *name, *unit;
        Saved<BigInt>& purse;
        Color color;
    };
    /// Returns the amount.
    std::int64_t pay(const Reward& reward, std::int64_t amount);
    void announceAndGoOn(std::string message, Color color);
    void sumUp();

    Wiring w_;
    int 랜덤갯수 = 0;
    int 보상정산 = kRewards;
    std::int64_t 최종골드 = 0, 최종보석 = 0, 최종의상조각 = 0, 최종환생보석 = 0;
};

/// Puts the chance of the master title back to its base on every visit, and shows it.
class 칭호획득확률광고 final : public Script {
public:
    static constexpr int kBaseChance = 300;  ///< out of 999

    explicit 칭호획득확률광고(ui::Text& text) : 칭호확률텍스트(text) {}
    void onStart() override;
    void 텍스트표시();

private:
    ui::Text& 칭호확률텍스트;
};

}  // namespace bosses
