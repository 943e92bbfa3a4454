/*
 * Keeps the relic's MP, casts meteors from it and moves each meteor until it hits a monster or
 * leaves on the right. A step regains MP, caps it, checks that a cast is possible and only then
 * lets the interval run. The MP is saved data, so all casters draw on the same amount.
 */
#include "combat/meteor.hpp"

#include "state/conventions.hpp"

namespace combat {

float meteorCost(int level) {
    // With a saved reduction of 5, level 1 costs 15 and the higher levels 45.
    return static_cast<float>(std::int64_t{level == 1 ? 20 : 50} - data2.메테오mp소모);
}

bool canCastMeteor() {
    const int level = data2.메테오보유여부;
    return level >= 1 && level <= kRelicLevels && DataController.신자동사냥 == 1 &&
           data2.메테오valuemp >= meteorCost(level);
}

void castMeteor(Scene& scene, const Meteors& meteors) {
    const int level = data2.메테오보유여부;
    // Neither the level nor the MP is checked here, so canCastMeteor must hold first; a level
    // outside 1 to 3 would make the lookup below throw.
    data2.메테오valuemp -= meteorCost(level);
    meteors.at(level - 1)(scene, {});
}

void MeteorCaster::fillBar() const {
    w_.메테오mp슬라이더.maxValue = data2.메테오maxmp;
    w_.메테오mp슬라이더.setValue(data2.메테오maxmp);
}

void MeteorCaster::regain(float mp) const {
    w_.메테오mp슬라이더.maxValue = data2.메테오maxmp;
    w_.메테오mp슬라이더.setValue(data2.메테오valuemp);
    data2.메테오valuemp += mp;
    w_.메테오mp텍스트.text = std::to_string(number::truncated(data2.메테오valuemp));
}

void MeteorCaster::step(int highestLevel) {
    regain(deltaTime() + data2.메테오mp회복률);  // the bonus is per frame, not per second
    if (data2.메테오valuemp >= data2.메테오maxmp) data2.메테오valuemp = data2.메테오maxmp;
    // The interval timer keeps its value while no cast is possible, and goes on from there
    // afterwards.
    if (data2.메테오보유여부 > highestLevel || !canCastMeteor()) return;
    메테오시간 += deltaTime();
    if (메테오시간 < kMeteorInterval - data2.메테오딜레이 - data2.메테오피버타임) return;
    castMeteor(scene(), w_.meteors);
    메테오시간 = 0;
}

void meteodata::메테오회복() {
    // This adds MP without a cap; the next step brings any excess back to the maximum.
    regain(data2.메테오mp회복률);
    invoke(&meteodata::메테오회복, 1);
}

void meteoscript::onStart() {
    constexpr Vec3 offset{-3, 4, 0};
    constexpr Vec3 randompo{0, 1.5F, 0};
    object().position += offset + random().spread(randompo);
}

void meteoscript::onFrame() {
    object().position += {0.3F, -0.3F, 0};  // a frame, whatever its length
    if (object().position.x >= 5) object().destroy();
}

void meteoscript::onContact(Object& other) {
    if (other.tag != state::tag::monster) return;
    object().destroy();
    instantiate(이펙트, {object().position.x, object().position.y, 0}).destroyAfter(0.6F);
}

}  // namespace combat
