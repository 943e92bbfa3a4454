#pragma once

#include "platform/adverts.hpp"
#include "platform/elements.hpp"

namespace host {

/// Stands in for an advertising network: a card that says so, counts five seconds and can be skipped.
class PlaceholderAdverts final : public platform::Adverts {
public:
    using Adverts::clicked;
    void skip() { end(platform::AdvertOutcome::skipped); }

private:
    std::optional<platform::AdvertError> present(platform::Scene& scene) override;
    void play() override;
    void end(platform::AdvertOutcome outcome);

    platform::Handle<platform::Object> card_;
};

}  // namespace host
