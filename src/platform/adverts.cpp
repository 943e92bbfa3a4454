/*
 * Passes advert requests to the subclass at once, but queues the answers until step. The results
 * of start, fetch and present travel in closures, which step hands to the listener if it still
 * exists. An advert occupies playing_ from a successful present until its completion is reported
 * or its listener is gone.
 */
#include "platform/adverts.hpp"

#include <utility>

#include "platform/engine.hpp"

namespace platform {

void Adverts::initialize(const std::string& gameId, bool testMode, AdvertListener& listener) {
    report(listener, [error = start(gameId, testMode)](AdvertListener& to) {
        error ? to.onInitializationFailed(*error) : to.onInitialized();
    });
}

void Adverts::load(const std::string& placement, AdvertListener& listener) {
    report(listener, [placement, error = fetch(placement)](AdvertListener& to) {
        error ? to.onLoadFailed(placement, *error) : to.onLoaded(placement);
    });
}

void Adverts::show(const std::string& placement, AdvertListener& listener) {
    // A request during another advert is dropped without a report.
    if (playing_) return;
    const auto error = present(listener.scene());
    // Set after present returns, so a finish called from inside present finds nothing playing and
    // is ignored; subclasses have to call it later.
    if (!error) playing_ = {placement, listener};
    report(listener, [placement, error](AdvertListener& to) {
        error ? to.onShowFailed(placement, *error) : to.onShowStarted(placement);
    });
}

void Adverts::loadBanner(const std::string& placement, AdvertListener& listener, std::function<void()> onLoaded,
                         std::function<void(const std::string&)> onError) {
    report(listener, [onLoaded = std::move(onLoaded), onError = std::move(onError),
                      error = fetch(placement)](AdvertListener&) { error ? onError(error->message) : onLoaded(); });
}

void Adverts::step(Engine& engine) {
    if (playing_ && !playing_->listener) {
        // Whoever paused the game for this advert is gone and cannot resume it.
        playing_.reset();
        engine.timeScale = 1;
    }
    // The list is taken out first: a listener may call load or show from its report, and what that
    // queues waits for the next step.
    for (const auto& tell : std::exchange(reports_, {})) tell();
    if (playing_ && !playing_->finished) play();
}

void Adverts::clicked() {
    if (!playing_) return;
    report(playing_->listener, [placement = playing_->placement](AdvertListener& to) { to.onShowClicked(placement); });
}

void Adverts::finish(AdvertOutcome outcome) {
    // The first call marks the advert finished, so a second reports nothing; playing() stays true
    // until the report is told.
    if (!playing_ || std::exchange(playing_->finished, true)) return;
    report(playing_->listener, [this, outcome, placement = playing_->placement](AdvertListener& to) {
        // Cleared before the listener is told, so that it can show another advert from
        // onShowCompleted.
        playing_.reset();
        to.onShowCompleted(placement, outcome);
    });
}

void Adverts::report(Handle<AdvertListener> listener, std::function<void(AdvertListener&)> tell) {
    reports_.emplace_back([listener = std::move(listener), tell = std::move(tell)] {
        if (listener) tell(*listener.get());
    });
}

}  // namespace platform
