#pragma once

#include "hub/advert_manager.hpp"
#include "scenes/kit/dialogs.hpp"

namespace kit {

/// The dialog of the advert offers, with the loading cover and the message that go with it.
class AdvertPanel {
public:
    /// A buff's reward shows `hero`. The buffs in force show in `line`, which is 696 wide.
    AdvertPanel(Scene& scene, Object& hero, Object& line);

    /// Puts a manager behind the panel and makes `opener` open it.
    template <class Manager>
    Manager& run(Object& opener) const {
        auto& manager = opener.scene().attach<Manager>(wiring_);
        bind(manager, opener);
        return manager;
    }
    Object& root() const { return dialog_.root; }

private:
    struct Offer {
        Object& button;
        std::string_view key;
    };

    hub::AdvertManager::Wiring build(Object& hero, Object& line);
    void addOffer(Object& row, Rect box, std::string_view key);
    void bind(hub::AdvertManager& manager, Object& opener) const;

    Dialog dialog_;
    std::vector<Offer> offers_;
    Object* closeCover_ = nullptr;
    hub::AdvertManager::Wiring wiring_;
};

}  // namespace kit
