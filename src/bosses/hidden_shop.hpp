#pragma once

#include "platform/audio.hpp"
#include "state/prelude.hpp"

namespace bosses {

/// The hidden shop: sells levels of hidden damage for pieces and rebirth gems, or for a ticket.
class 히든샵 final : public Script {
public:
    struct Wiring {
        ui::Text &스펙텍스트, &칭호공격속도내용, &조각비용, &환생석비용, &보조조각, &강화권, &환생보석;
        Template 재료부족;
        platform::AudioSource& purchaseSound;
    };
    explicit 히든샵(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { 텍스트나오기(); }

    void 히든업그레이드();
    void 히든강화권업그레이드();
    void 텍스트나오기();

    // For developers: a million of each of the shop's currencies, and a wipe of the whole saved game.
    void 보조조각업();
    void 초기화();

private:
    void addLevel();

    Wiring w_;
};

}  // namespace bosses
