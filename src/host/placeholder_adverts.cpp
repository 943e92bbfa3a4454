/*
 * Shows a card in place of an advert and ends it as completed once the card is five seconds old,
 * or earlier if it is skipped.
 */
#include "host/placeholder_adverts.hpp"

#include "scenes/kit/dialogs.hpp"

namespace host {
namespace {

constexpr float kSeconds = 5;

}  // namespace

std::optional<platform::AdvertError> PlaceholderAdverts::present(platform::Scene& scene) {
    card_ = kit::advertCard(scene, kSeconds, OPERATION(*this, skip), OPERATION(*this, clicked));
    return std::nullopt;
}

void PlaceholderAdverts::play() {
    if (card_ && card_->age() >= kSeconds) end(platform::AdvertOutcome::completed);
}

void PlaceholderAdverts::end(platform::AdvertOutcome outcome) {
    // The card is gone before finish passes on the outcome.
    if (card_) card_->destroy();
    finish(outcome);
}

}  // namespace host
