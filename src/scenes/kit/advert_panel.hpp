#pragma once

#include "hub/advert_manager.hpp"
#include "scenes/kit/dialogs.hpp"

namespace kit {

/// The dialog of the advert offers, with the loading cover and the message that go with it.
class AdvertPanel {
public:
    /// A buff's reward shows `hero`. The buffs in force show in `line`.
    AdvertPanel(Scene& scene, Object& hero, Object& line);

    /// Puts a manager behind the panel. Opening and closing the window is left to the scene.
    template <class Manager>
    Manager& run() const {
        auto& manager = dialog_.root.scene().template attach<Manager>(wiring_);
        bind(manager);
        return manager;
    }
    const Dialog& window() const { return dialog_; }

private:
    struct Offer {
        Object& button;
        std::string_view key;
    };

    hub::AdvertManager::Wiring build(Object& hero, Object& line);
    void addOffer(Object& row, Rect box, std::string_view key);
    void bind(hub::AdvertManager& manager) const;

    Dialog dialog_;
    std::vector<Offer> offers_;
    Object* closeCover_ = nullptr;
    hub::AdvertManager::Wiring wiring_;
};

}  // namespace kit
