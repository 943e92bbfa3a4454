#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/script.hpp"

namespace platform {

enum class AdvertOutcome { completed, skipped, undetermined };
enum class BannerPosition { bottomCentre };

struct AdvertError {
    std::string kind;
    std::string message;
};

/// A script that hears the advertising service's reports.
class AdvertListener : public Script {
public:
    virtual void onInitialized() {}
    virtual void onInitializationFailed(const AdvertError& /*error*/) {}
    virtual void onLoaded(const std::string& /*placement*/) {}
    virtual void onLoadFailed(const std::string& /*placement*/, const AdvertError& /*error*/) {}
    virtual void onShowStarted(const std::string& /*placement*/) {}
    virtual void onShowClicked(const std::string& /*placement*/) {}
    virtual void onShowCompleted(const std::string& /*placement*/, AdvertOutcome /*outcome*/) {}
    virtual void onShowFailed(const std::string& /*placement*/, const AdvertError& /*error*/) {}
};

/// The advertising service. It reports on a later frame, never from inside a call, and only to a listener that
/// still exists. One advert plays at a time. A subclass says what loads and what an advert looks like.
class Adverts {
public:
    virtual ~Adverts() = default;

    void initialize(const std::string& gameId, bool testMode, AdvertListener& listener);
    void load(const std::string& placement, AdvertListener& listener);
    void show(const std::string& placement, AdvertListener& listener);

    virtual void setBannerPosition(BannerPosition /*position*/) {}
    void loadBanner(const std::string& placement, AdvertListener& listener, std::function<void()> onLoaded,
                    std::function<void(const std::string& message)> onError);
    virtual void showBanner(const std::string& /*placement*/) {}

    bool playing() const { return playing_.has_value(); }
    /// Once a frame, whatever the time scale.
    void step(Engine& engine);

protected:
    virtual std::optional<AdvertError> start(const std::string& /*gameId*/, bool /*testMode*/) { return {}; }
    virtual std::optional<AdvertError> fetch(const std::string& /*placement*/) { return {}; }
    /// Begins to play; the subclass calls `finish` when the advert is over.
    virtual std::optional<AdvertError> present(Scene& scene) = 0;
    /// Each frame while an advert plays.
    virtual void play() {}

    void clicked();
    void finish(AdvertOutcome outcome);

private:
    struct Playing {
        std::string placement;
        Handle<AdvertListener> listener;
        bool finished = false;
    };

    void report(Handle<AdvertListener> listener, std::function<void(AdvertListener&)> tell);

    std::vector<std::function<void()>> reports_;
    std::optional<Playing> playing_;
};

}  // namespace platform
