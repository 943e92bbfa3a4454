#pragma once

#include "state/prelude.hpp"

namespace combat {

inline constexpr int kRelicLevels = 3;
/// Seconds between casts before any reduction.
inline constexpr float kMeteorInterval = 3;

/// The meteors of relic levels 1 to 3: 메테오, 메테오2 and 메테오진화.
using Meteors = std::array<Template, kRelicLevels>;

/// The MP of one cast at a relic level.
float meteorCost(int level);
/// Whether the relic is owned, auto-hunt runs and the MP covers a cast.
bool canCastMeteor();
void castMeteor(Scene& scene, const Meteors& meteors);

/// The relic in battle: regains MP and casts a meteor whenever its interval has passed.
class MeteorCaster : public Script {
public:
    struct Wiring {
        ui::Slider& 메테오mp슬라이더;
        ui::Text& 메테오mp텍스트;
        Meteors meteors;
    };
    explicit MeteorCaster(Wiring wiring) : w_(std::move(wiring)) {}

    /// Shows the bar full, as a battle opens.
    void fillBar() const;

protected:
    void step(int highestLevel);
    void regain(float mp) const;

private:
    Wiring w_;
    float 메테오시간 = 0;
};

/// The relic of a battle scene, stepped by the scene's controller.
class meteodata final : public MeteorCaster {
public:
    using MeteorCaster::MeteorCaster;
    void 메테오나오기() { step(kRelicLevels); }
    /// Adds the relic's MP bonus, and again every second.
    void 메테오회복();
};

/// The older relic, which steps itself and knows two levels.
class meteo final : public MeteorCaster {
public:
    using MeteorCaster::MeteorCaster;
    void onStart() override { fillBar(); }
    void onFrame() override { step(2); }
};

/// A meteor: it falls to the right and bursts on the first monster in its way.
class meteoscript final : public Script {
public:
    explicit meteoscript(Template impact) : 이펙트(std::move(impact)) {}
    void onStart() override;
    void onFrame() override;
    void onContact(Object& other) override;

private:
    Template 이펙트;
};

}  // namespace combat
