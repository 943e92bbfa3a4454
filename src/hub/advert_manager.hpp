#pragma once

#include "combat/final_damage.hpp"
#include "hub/buffs.hpp"
#include "hub/settings.hpp"
#include "platform/adverts.hpp"

namespace hub {

// The reward keys.
inline constexpr PerBuff<std::string_view> kBuffRewards{{"공5", "골드5", "칼경5", "보스2", "적딜"}};
inline constexpr std::string_view kRandomGoldReward = "랜덤골드";
inline constexpr std::string_view kMasterTitleReward = "칭호";

/// Plays rewarded adverts with the game paused, grants their rewards and steps the buffs that they start.
class AdvertManager : public platform::AdvertListener {
public:
    struct Wiring {
        Object& loadingpanel;
        ui::Text& loadingpaneltext;
        Object& costompanel;
        ui::Text& costomtext;
        Object &광고판넬, &주인공;
        ui::Text& 골드획득텍스트;
        PerBuff<BuffDisplay> buffs{};
        BuffDisplay randomGold{}, autoHunt{};
        float 랜덤골드시간 = 0, 자동사냥속도시간 = 0;  ///< seconds; they last only as long as the scene
    };
    void onWake() override;
    void onStart() override { damageall = find<combat::damageall>(); }
    void onFrame() override;

    /// Runs one rewarded advert for a reward key.
    void 사냥터광고최종(std::string_view key);
    void LoadRewardedAd();
    void LoadInerstitialAd();
    void LoadBannerAd();
    void OnBannerLoaded();
    void OnBannerError(const std::string& /*message*/) {}
    void Costompanelopen(std::string_view text);
    void 판넬열기() { w_.광고판넬.show(); }
    void 판넬닫기() { w_.광고판넬.hide(); }
    void Loadingpanelclose() { w_.loadingpanel.hide(); }

    void onInitializationFailed(const platform::AdvertError& error) override;
    void onLoaded(const std::string& placement) override;
    void onLoadFailed(const std::string& placement, const platform::AdvertError& error) override;
    void onShowStarted(const std::string& placement) override;
    void onShowClicked(const std::string& placement) override;
    void onShowCompleted(const std::string& placement, platform::AdvertOutcome outcome) override;
    void onShowFailed(const std::string& placement, const platform::AdvertError& error) override;

protected:
    AdvertManager(Wiring wiring, std::string_view gameId) : w_(std::move(wiring)), _gameId(gameId) {}

private:
    void askToTryLater();
    void grantReward();
    void grantRandomGold();
    void countAndClose();

    Wiring w_;
    std::string _gameId;
    std::string 광고분류;  ///< the key of the last press
    Handle<combat::damageall> damageall;
};

/// The hub's advert manager.
class New final : public AdvertManager {
public:
    explicit New(Wiring wiring) : AdvertManager(std::move(wiring), settings::hubAdvertId) {}
};

/// The advert manager of a battle, which also writes its failures to the console.
class 사냥터광고 final : public AdvertManager {
public:
    explicit 사냥터광고(Wiring wiring) : AdvertManager(std::move(wiring), settings::battleAdvertId) {}
    void onLoadFailed(const std::string& placement, const platform::AdvertError& error) override;
    void onShowFailed(const std::string& placement, const platform::AdvertError& error) override;
};

/// Lets the adverts' message panel close itself.
class 광고에러숨기기 final : public Script {
public:
    void 숨기기() { object().hide(); }
};

}  // namespace hub
