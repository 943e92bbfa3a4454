/*
 * Resolves sword hits and meteors against ground monsters, the race boss, the final boss and the
 * experience monsters. Each entry point works out damage or experience, shows it, changes the
 * saved totals and ends with a step that may book a follow-up: a hit object after a sword hit,
 * another meteor after a meteor. The ground ID picks the target in the ground methods, and the
 * rules given at construction settle the final boss, the cap and the sounds. Hit points are only
 * lowered here; no death is checked.
 */
#include "combat/hit_resolver.hpp"

#include "combat/ground_ids.hpp"
#include "combat/hit_sounds.hpp"
#include "state/conventions.hpp"
#include "state/korean_units.hpp"
#include "state/multipliers.hpp"

namespace combat {
namespace {

using state::boostedExperience;
using state::kStrikePoint;
using state::showText;
using state::singleExperienceBuff;

constexpr Vec3 kAboveStrikePoint{1.5, 1, 0};

int groundId() {
    return DataController.스테이지3몬스터넘버스테이지;
}

}  // namespace

// IDs below 10000 are grounds whose monster takes the damage, and 10000 itself pays experience. A
// higher one, such as kNoGround, does neither, but the hit still counts towards the follow-up.
void HitResolver::히트데미지() {
    if (groundId() < kEventGround) {
        woundGroundMonster(strike(rules_.axeBreaksCap));
    } else if (groundId() == kEventGround) {
        gainExperience(boostedExperience(chipExperienceMonster(), singleExperienceBuff()), w_.경험치획득표시);
    }
    shareStep();
}

void HitResolver::보스데미지() {
    DataController.보스몬스터hp -= strike(false);
    shareStep();
}

void HitResolver::최종보스데미지() {
    rules_.finalBoss -= strike(rules_.axeBreaksCap);
    shareStep();
}

// Colour and size follow the bare roll, not the boosted amount: 9 and up is yellow, 6 to 8 blue,
// anything lower white.
void HitResolver::이벤트데미지() {
    const int roll = chipExperienceMonster();
    const bool great = roll >= 9;
    ui::Text& text = gainExperience(boostedExperience(roll), great ? w_.크리티컬데미지 : w_.경험치획득표시);
    text.color = great ? Color{1, 1, 0} : roll >= 6 ? Color{0, 0.5, 1} : Color{1, 1, 1};
    text.setWorldFontSize(great ? 150 : 200);
    queueHitSound(rules_.experienceSound);
    shareStep();
}

void HitResolver::메테오데미지띄우기() {
    if (groundId() < kEventGround) {
        woundGroundMonster(meteorStrike(true, kAboveStrikePoint, rules_.plainMeteors));
    } else if (groundId() == kEventGround) {
        // Here alone the costume multiplies only the pet's share.
        const BigInt rolled =
            BigInt(chipExperienceMonster()) * singleExperienceBuff() * DataController.업그레이드펫칼경험치2배;
        // The roll is already multiplied, so passing 0 adds only the part of the boost that does
        // not depend on it.
        gainExperience(rolled + boostedExperience(0), w_.경험치획득표시);
    }
    multiHitStep();
}

void HitResolver::보스메테오데미지() {
    // Fever does not raise meteor damage in the race, while it does against ground monsters and
    // the final boss.
    DataController.보스몬스터hp -= meteorStrike(false, kStrikePoint, rules_.plainMeteors);
    multiHitStep();
}

void HitResolver::최종보스메테오데미지() {
    rules_.finalBoss -= meteorStrike(true, kAboveStrikePoint, false);
    multiHitStep();
}

void HitResolver::이벤트메테오데미지() {
    ui::Text& text =
        gainExperience(boostedExperience(chipExperienceMonster(), singleExperienceBuff()), w_.경험치획득표시);
    // Drawn anew for each channel, since one shared value would give nothing but greys.
    const auto channel = [this] { return scatter().uniform(0.01F, 0.99F); };
    text.color = {channel(), channel(), channel()};
    playMeteorSound();
    multiHitStep();
}

void HitResolver::총알발사() {
    instantiate(w_.총알, kStrikePoint);
}

void HitResolver::추가메테오() {
    // This check runs when the delayed call fires, half a second after the meteor hit that booked
    // it.
    if (canCastMeteor()) castMeteor(scene(), w_.meteors);
}

// With woundsUltra set, a nonzero 초극하드스테이지 makes the ultra monster lose the amount, and on any
// ground but 0 the ordinary monster loses it as well. On ground 0 the ordinary one is spared.
// Without the rule only the ordinary monster is wounded.
void HitResolver::woundGroundMonster(const BigInt& amount) const {
    if (rules_.woundsUltra && DataController.초극하드스테이지 != 0) DataController.초극하드일반몬스터hp -= amount;
    if (!rules_.woundsUltra || groundId() != kUltraGround) DataController.일반몬스터hp -= amount;
}

BigInt HitResolver::strike(bool axeBreaksCap) {
    const Hit hit = rollHit(random());
    // The axe has its own text only when the hit is neither normal nor critical.
    const Template& text = hit.kind == HitKind::normal     ? w_.데미지텍스트
                           : hit.kind == HitKind::critical ? w_.크리티컬데미지
                           : hit.axe                       ? w_.도끼데미지
                                                           : w_.더블어택데미지;
    showText(scene(), text, kStrikePoint, number::grouped(hit.amount));
    queueHitSound(hit.kind);
    // The uncapped part comes on top of the first amount and gets a second text: 100 and 40 wound
    // by 140. If the rule is off, it is dropped.
    if (!axeBreaksCap || hit.uncapped == 0) return hit.amount;
    showText(scene(), text, kStrikePoint, number::grouped(hit.uncapped));
    return hit.amount + hit.uncapped;
}

BigInt HitResolver::meteorStrike(bool feverCounts, Vec3 goldAt, bool plainSound) {
    // The halving comes first and in whole numbers: 101 becomes 50, and with factors of 2 and 3
    // the damage is 300. With 메테오보유여부 at 0 there is no damage.
    BigInt damage = DataController.더블어택데미지long최종 / 2 * data2.메테오보유여부 * data코스튬script.산타데미지;
    if (feverCounts) damage *= DataController.피버공격력증가;
    showText(scene(), w_.메테오데미지, {}, "유뮬데미지:+" + number::grouped(damage));
    plainSound ? queueHitSound(HitKind::normal) : playMeteorSound();

    const BigInt gold = state::boostedGold(BigInt(data2.메테오골드획득) * data2.메테오보유여부);
    DataController.gold += gold;
    showText(scene(), w_.메테오골드, goldAt, "유뮬골드:+" + number::grouped(gold) + "원");
    return damage;
}

// An experience monster loses 1 hit point per hit, however strong the hero is; the roll returned
// here decides only the experience.
int HitResolver::chipExperienceMonster() {
    const int roll = random().between(1, 10);
    DataController.일반몬스터hp -= 1;
    instantiate(w_.이벤트데미지이펙트, kStrikePoint);
    return roll;
}

// Hands back the text it made, so that the caller can still colour and size it.
ui::Text& HitResolver::gainExperience(const BigInt& amount, const Template& text) {
    DataController.몬스터경험치 += amount;
    return showText(scene(), text, kStrikePoint, fmt::format("+{}획득", amount));
}

void HitResolver::playMeteorSound() {
    if (auto* sounds = find<사냥터사운드>()) sounds->Meteosound();
}

void HitResolver::shareStep() {
    everyOtherTime(메테오공유횟수, data2.메테오공유 >= 1, &HitResolver::총알발사);
}

void HitResolver::multiHitStep() {
    everyOtherTime(메테오다단횟수, data2.메테오보유여부 >= 3, &HitResolver::추가메테오);
}

// From 0, the first call only arms the counter and the second books the follow-up and disarms it,
// so it comes on calls 2, 4 and 6. While the follow-up is not owned the counter waits at 1, so the
// first call after gaining it books one at once.
void HitResolver::everyOtherTime(int& counter, bool owned, void (HitResolver::*followUp)()) {
    if (counter < 1) {
        counter = 1;
    } else if (owned) {
        invoke(followUp, 0.5F);
        --counter;
    }
}

// Under these rules sword hits keep to the capped amount, and meteors play their own sound instead
// of the normal hit's.
hitdamage::hitdamage(Wiring wiring)
    : HitResolver(std::move(wiring), {.finalBoss = DataController.최종보스피1,
                                      .woundsUltra = true,
                                      .axeBreaksCap = false,
                                      .plainMeteors = false,
                                      .experienceSound = HitKind::normal}) {}

void hitdamage::히든데미지텍스트() {
    auto* converter = find<state::데이터변환>();
    if (!converter) return;
    // The conversion has to run before its result fields are read. The damage goes to the ultra
    // monster whatever the ground.
    converter->히든데미지변환();
    DataController.초극하드일반몬스터hp -= converter->히든최종;
    showText(scene(), wiring().히든데미지, {1.2F, -0.8F, 0}, "히든데미지:+" + converter->결과);
}

void hitdamage::최종보스메테오데미지() {
    HitResolver::최종보스메테오데미지();
    log("2");
}

}  // namespace combat
