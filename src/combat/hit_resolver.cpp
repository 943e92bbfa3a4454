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

void woundGroundMonster(const BigInt& amount) {
    if (DataController.초극하드스테이지 != 0) DataController.초극하드일반몬스터hp -= amount;
    if (groundId() != kUltraGround) DataController.일반몬스터hp -= amount;
}

}  // namespace

void hitdamage::히트데미지() {
    if (groundId() < kEventGround) {
        woundGroundMonster(strike());
    } else if (groundId() == kEventGround) {
        gainExperience(boostedExperience(chipExperienceMonster(), singleExperienceBuff()), w_.경험치획득표시);
    }
    shareStep();
}

void hitdamage::보스데미지() {
    DataController.보스몬스터hp -= strike();
    shareStep();
}

void hitdamage::최종보스데미지() {
    DataController.최종보스피1 -= strike();
    shareStep();
}

void hitdamage::이벤트데미지() {
    const int roll = chipExperienceMonster();
    const bool great = roll >= 9;
    ui::Text& text = gainExperience(boostedExperience(roll), great ? w_.크리티컬데미지 : w_.경험치획득표시);
    text.color = great ? Color{1, 1, 0} : roll >= 6 ? Color{0, 0.5, 1} : Color{1, 1, 1};
    text.setWorldFontSize(great ? 150 : 200);
    queueHitSound(HitKind::normal);
    shareStep();
}

void hitdamage::히든데미지텍스트() {
    auto* converter = find<state::데이터변환>();
    if (!converter) return;
    converter->히든데미지변환();
    DataController.초극하드일반몬스터hp -= converter->히든최종;
    showText(scene(), w_.히든데미지, {1.2F, -0.8F, 0}, "히든데미지:+" + converter->결과);
}

void hitdamage::메테오데미지띄우기() {
    if (groundId() < kEventGround) {
        woundGroundMonster(meteorStrike(true, kAboveStrikePoint));
    } else if (groundId() == kEventGround) {
        // Here alone the costume multiplies only the pet's share.
        const BigInt rolled =
            BigInt(chipExperienceMonster()) * singleExperienceBuff() * DataController.업그레이드펫칼경험치2배;
        gainExperience(rolled + boostedExperience(0), w_.경험치획득표시);
    }
    multiHitStep();
}

void hitdamage::보스메테오데미지() {
    DataController.보스몬스터hp -= meteorStrike(false, kStrikePoint);
    multiHitStep();
}

void hitdamage::최종보스메테오데미지() {
    DataController.최종보스피1 -= meteorStrike(true, kAboveStrikePoint);
    log("2");
    multiHitStep();
}

void hitdamage::이벤트메테오데미지() {
    ui::Text& text =
        gainExperience(boostedExperience(chipExperienceMonster(), singleExperienceBuff()), w_.경험치획득표시);
    const auto channel = [this] { return scatter().uniform(0.01F, 0.99F); };
    text.color = {channel(), channel(), channel()};
    playMeteorSound();
    multiHitStep();
}

void hitdamage::총알발사() {
    instantiate(w_.총알, kStrikePoint);
}

void hitdamage::추가메테오() {
    if (canCastMeteor()) castMeteor(scene(), w_.meteors);
}

BigInt hitdamage::strike() {
    const Hit hit = rollHit(random());
    const Template& text = hit.kind == HitKind::normal     ? w_.데미지텍스트
                           : hit.kind == HitKind::critical ? w_.크리티컬데미지
                           : hit.axe                       ? w_.도끼데미지
                                                           : w_.더블어택데미지;
    showText(scene(), text, kStrikePoint, number::grouped(hit.amount));
    queueHitSound(hit.kind);
    return hit.amount;
}

BigInt hitdamage::meteorStrike(bool feverCounts, Vec3 goldAt) {
    BigInt damage = DataController.더블어택데미지long최종 / 2 * data2.메테오보유여부 * data코스튬script.산타데미지;
    if (feverCounts) damage *= DataController.피버공격력증가;
    showText(scene(), w_.메테오데미지, {}, "유뮬데미지:+" + number::grouped(damage));
    playMeteorSound();

    const BigInt gold = state::boostedGold(BigInt(data2.메테오골드획득) * data2.메테오보유여부);
    DataController.gold += gold;
    showText(scene(), w_.메테오골드, goldAt, "유뮬골드:+" + number::grouped(gold) + "원");
    return damage;
}

int hitdamage::chipExperienceMonster() {
    DataController.일반몬스터hp -= 1;
    instantiate(w_.이벤트데미지이펙트, kStrikePoint);
    return random().between(1, 10);
}

ui::Text& hitdamage::gainExperience(const BigInt& amount, const Template& text) {
    DataController.몬스터경험치 += amount;
    return showText(scene(), text, kStrikePoint, fmt::format("+{}획득", amount));
}

void hitdamage::playMeteorSound() {
    if (auto* sounds = find<사냥터사운드>()) sounds->Meteosound();
}

void hitdamage::shareStep() {
    everyOtherTime(메테오공유횟수, data2.메테오공유 >= 1, &hitdamage::총알발사);
}

void hitdamage::multiHitStep() {
    everyOtherTime(메테오다단횟수, data2.메테오보유여부 >= 3, &hitdamage::추가메테오);
}

void hitdamage::everyOtherTime(int& counter, bool owned, void (hitdamage::*followUp)()) {
    if (counter < 1) {
        counter = 1;
    } else if (owned) {
        invoke(followUp, 0.5F);
        --counter;
    }
}

}  // namespace combat
