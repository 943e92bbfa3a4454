#pragma once

#include <array>
#include <optional>

#include "state/prelude.hpp"

namespace hub {

/// The five buffs that both adverts and potions grant. Each source has a share of its own, and the two stack.
enum class BuffKind { attack, gold, experience, bossKills, spawnDelay };
inline constexpr std::array kBuffKinds{BuffKind::attack, BuffKind::gold, BuffKind::experience, BuffKind::bossKills,
                                       BuffKind::spawnDelay};

/// One T for each kind of buff.
template <class T>
struct PerBuff {
    std::array<T, kBuffKinds.size()> items{};
    T& operator[](BuffKind kind) { return items.at(static_cast<std::size_t>(kind)); }
    const T& operator[](BuffKind kind) const { return items.at(static_cast<std::size_t>(kind)); }
};

// These write a share's active or off value.
void applyAdvertShare(BuffKind kind, bool active);
void applyAutoHuntAdvert(bool active);
void applyPotionShare(BuffKind kind, bool active, float spawnSeconds);

/// What shows that a buff runs, and the two ways of stepping its timer. Both tell whether it is in force this frame.
class BuffDisplay {
public:
    struct Wiring {
        Objects shown{};                ///< indicator, cover and remaining-time object
        ui::Text* remaining = nullptr;  ///< "남은시간: 599초"
        ui::Text* clock = nullptr;      ///< "9:59"
    };
    BuffDisplay() = default;
    explicit BuffDisplay(Wiring wiring) : w_(std::move(wiring)) {}

    /// A timer that stops once it has run out; the frame in which it does so still counts.
    template <class Timer>
    bool step(Timer& timer, float seconds) {
        const bool running = timer > 0;
        if (running) timer -= seconds;
        return show(running, timer);
    }
    /// A timer that is lowered first, whatever its value.
    bool drain(float& timer, float seconds) {
        timer -= seconds;
        return show(timer > 0, timer);
    }
    /// Shows the buff with these words in place of a time.
    void showWithoutEnd(std::string words);

private:
    bool show(bool running, float secondsLeft);

    Wiring w_;
    std::optional<int> writtenSeconds_;
};

}  // namespace hub
