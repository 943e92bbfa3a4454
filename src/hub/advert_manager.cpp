/*
 * Takes a reward key through one advert: 사냥터광고최종 stores the key and asks for a load, onLoaded
 * shows the advert, and onShowCompleted grants what the stored key stands for. The game's time
 * stands still from the start of the show until it completes or fails. Between adverts, onFrame
 * steps the timers that rewards have set and passes the buffs' shares on.
 */
#include "hub/advert_manager.hpp"

#include "hub/title.hpp"
#include "platform/engine.hpp"

namespace hub {
namespace {

using platform::AdvertError;
using platform::AdvertOutcome;

constexpr const char* kRewarded = "Rewarded_Android";
constexpr const char* kInterstitial = "Interstitial_Android";
constexpr const char* kBanner = "Banner_Android";
constexpr std::string_view kTryLater = "잠시후 다시 이용해주세요!";

constexpr float kBuffSeconds = 600;
constexpr float kRandomGoldCooldown = 300;
constexpr int kRaisedTitleChance = 600;  // per mille

auto& data = DataController;
// Indexed by BuffKind like kBuffRewards, so the order of both lists must match that enum. The
// pointers lead to saved data, so these timers outlast the scene.
const PerBuff<Saved<float>*> kTimers{{&data.광고공격력5배시간, &data.광고골드획득5배시간, &data.광고칼경험치5배시간,
                                      &data.광고보스처치2배시간, &data.적생성딜레이광고시간}};

}  // namespace

void AdvertManager::onWake() {
    engine().adverts().initialize(_gameId, settings::advertTestMode, *this);
}

void AdvertManager::onFrame() {
    const float seconds = deltaTime();
    w_.randomGold.step(w_.랜덤골드시간, seconds);
    for (const BuffKind kind : kBuffKinds) applyAdvertShare(kind, w_.buffs[kind].step(*kTimers[kind], seconds));
    applyAutoHuntAdvert(w_.autoHunt.step(w_.자동사냥속도시간, seconds));
}

void AdvertManager::사냥터광고최종(std::string_view key) {
    광고분류 = key;
    // The key is kept as a copy, since the reward is chosen only when the advert has ended.
    Costompanelopen(kPleaseWait);
    LoadRewardedAd();
    w_.loadingpaneltext.text = kPleaseWait;
    w_.loadingpanel.show();
}

void AdvertManager::LoadRewardedAd() {
    engine().adverts().load(kRewarded, *this);
}

void AdvertManager::LoadInerstitialAd() {
    // Goes through the same callbacks as a rewarded advert, but its placement earns no reward in
    // onShowCompleted.
    engine().adverts().load(kInterstitial, *this);
}

void AdvertManager::LoadBannerAd() {
    engine().adverts().setBannerPosition(platform::BannerPosition::bottomCentre);
    // Banners have callbacks of their own and so never pass through onLoaded or pause the game.
    engine().adverts().loadBanner(
        kBanner, *this, [this] { OnBannerLoaded(); }, [this](const std::string& message) { OnBannerError(message); });
}

void AdvertManager::OnBannerLoaded() {
    engine().adverts().showBanner(kBanner);
}

void AdvertManager::Costompanelopen(std::string_view text) {
    w_.costomtext.text = text;
    w_.costompanel.hide();  // so that a panel that is up appears anew
    w_.costompanel.show();
}

void AdvertManager::onInitializationFailed(const AdvertError& /*error*/) {
    Costompanelopen(kTryLater);
}

void AdvertManager::onLoaded(const std::string& placement) {
    // Loading is already the request to show: whatever placement arrives is played at once.
    engine().adverts().show(placement, *this);
}

void AdvertManager::onLoadFailed(const std::string& /*placement*/, const AdvertError& /*error*/) {
    askToTryLater();
}

void AdvertManager::onShowStarted(const std::string& /*placement*/) {
    engine().timeScale = 0;
}

void AdvertManager::onShowClicked(const std::string& placement) {
    log("Advert clicked: " + placement);
}

void AdvertManager::onShowCompleted(const std::string& placement, AdvertOutcome outcome) {
    // An advert that ends with another outcome earns nothing, yet time must run again, so
    // timeScale is set back outside this block.
    if (placement == kRewarded && outcome == AdvertOutcome::completed) {
        grantReward();
        w_.loadingpaneltext.text.clear();
        w_.loadingpanel.hide();
        Costompanelopen("적용되었습니다!");
    }
    engine().timeScale = 1;
}

void AdvertManager::onShowFailed(const std::string& /*placement*/, const AdvertError& /*error*/) {
    askToTryLater();
    // Without this, a show that fails after it has started would leave the game paused.
    engine().timeScale = 1;
}

void AdvertManager::askToTryLater() {
    Costompanelopen(kTryLater);
    w_.loadingpaneltext.text = kTryLater;
}

void AdvertManager::grantReward() {
    // A key that matches none of the rewards grants nothing and is not counted.
    if (광고분류 == kRandomGoldReward) return grantRandomGold();
    if (광고분류 == kMasterTitleReward) {
        data.최종보스광고확률 = kRaisedTitleChance;
        return countAndClose();
    }
    for (const BuffKind kind : kBuffKinds) {
        // The matching timer is set, not extended: with 100 seconds left it goes to 600, not 700.
        if (광고분류 != kBuffRewards[kind]) continue;
        *kTimers[kind] = kBuffSeconds;
        countAndClose();
        // Only the attack buff does this, and the handle may be empty, as onStart looks for the
        // object in the scene.
        if (kind == BuffKind::attack && damageall) damageall->메인펫등장();
    }
}

void AdvertManager::grantRandomGold() {
    // Starts the wait that onFrame counts down. Unlike the other rewards, this one leaves the
    // panels as they are and counts the view itself.
    w_.랜덤골드시간 = kRandomGoldCooldown;
    const int gold = random().between(10'000, 99'999);
    data.gold += gold;
    w_.골드획득텍스트.text = "랜덤획득: +" + number::n0(gold) + "원";
    data.광고보기 += 1;
}

void AdvertManager::countAndClose() {
    w_.광고판넬.hide();
    w_.주인공.show();
    data.광고보기 += 1;
}

void 사냥터광고::onLoadFailed(const std::string& placement, const AdvertError& error) {
    log(fmt::format("Error showing Ad Unit {}: {} - {}", placement, error.kind, error.message));
    // The base class still has to tell the player; this override only adds the log line.
    AdvertManager::onLoadFailed(placement, error);
}

void 사냥터광고::onShowFailed(const std::string& placement, const AdvertError& error) {
    log("Advert failed to show: " + placement);
    // Must be called, as it also sets the game's time running again.
    AdvertManager::onShowFailed(placement, error);
}

}  // namespace hub
