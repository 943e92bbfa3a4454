/*
 * Drives the race frame by frame from values in DataController: it shows them, runs the clock and
 * spawns the next monster when one is due. RaceEntry supplies payment, start and stop, which this
 * class widens with its own panel. The stored choice 보스레이스자동 decides what follows a run: a start
 * floor means paying for another, and zero means a reset.
 */
#include "bosses/race.hpp"

#include "bosses/race_monster.hpp"
#include "hunting/grounds.hpp"

namespace bosses {
namespace {

constexpr int kTopFloor = 1'000'000'000;
constexpr float kSpawnDelay = 0.5F;

auto& data = DataController;

std::string rewardDescription() {
    return fmt::format(
        "이번 STAGE 클리어시 보상\n보석: {}개 (확률:40%)\n칼경험치 X2\n골드보상: {}원\n"
        "STAGE{}부터 환생보석 확률적 획득가능\n현재보스처치수: {}마리",
        number::grouped(data.보스레이스횟수), number::grouped(data.보스몬스터골드보상), kFirstCountedFloor,
        data.신보스처치수);
}

}  // namespace

void BOSS몬스터출현::onStart() {
    meteodata_ = find<combat::meteodata>();
    setActive({w_.master.마스터칭호, w_.master.마스터공격}, false);
    data.보스한마리 = 0;
    보스판넬열기();
    층선택(0);
    일회입장();
    clearRun();
}

void BOSS몬스터출현::onFrame() {
    if (data.보스레이스횟수 >= kTopFloor) restartOrReset();
    if (meteodata_) meteodata_->메테오나오기();
    showRace();
    stepCountdown();
    // Must follow stepCountdown, which reads this flag to recognize a monster felled in the same
    // frame; cleared earlier, that test could never hold.
    if (data.보스몬스터hp <= 0) data.보스몬스터죽음여부 = 0;
    stepSpawn();
}

void BOSS몬스터출현::보스판넬열기() {
    parts().보스판넬.show();
    parts().주인공.hide();
    data.스테이지3몬스터넘버스테이지 = hunting::kNoGround;
}

void BOSS몬스터출현::층선택(int row) {
    RaceEntry::층선택(row);
    for (int at = 0; ui::Image & image : w_.층이미지) image.color = Color::grey(at++ == row ? 0.2F : 0.5F);
    // The first row also resets the floor on display, while other rows leave it until a run
    // begins.
    if (row == 0) data.보스레이스횟수 = 1;
}

void BOSS몬스터출현::showMode(bool single) {
    constexpr Color kFaded = Color::grey(0.7F, 0.7F);
    RaceEntry::showMode(single);
    w_.일회이미지.color = single ? Color{} : kFaded;
    w_.연속이미지.color = single ? kFaded : Color{};
}

void BOSS몬스터출현::enter(bool single) {
    data.보스한마리 = 0;
    마스터칭호여부();
    RaceEntry::enter(single);
}

void BOSS몬스터출현::테스트() {
    층선택(kOfferedFloors.size() - 1);
    data.보스레이스자동 = 1030;  // neither a start floor nor "stopped"
    일회입장();
    보스판넬닫기();
    data.보스티켓 -= kStartFloors.back().price;
    // Starts the run directly, because 보스층부터 would refuse it when tickets are short.
    beginRun(1065);
}

void BOSS몬스터출현::showRace() {
    w_.bosshp.text = data.보스몬스터hp > 0 ? number::grouped(data.보스몬스터hp) : "";
    w_.보스스테이지.text = fmt::format("STAGE {}", data.보스레이스횟수);
    const bool axe = data.도끼 >= 1;
    setActive(w_.층버튼, axe);
    setActive(w_.층자물쇠버튼, !axe);
    w_.자동정지텍스트.text = data.보스레이스자동 >= 1 ? "연속입장 <작동>" : "연속입장 <정지>";
    if (w_.보스설명텍스트.shown()) w_.보스설명텍스트.text = rewardDescription();
}

void BOSS몬스터출현::stepCountdown() {
    data.보스타임아웃 -= deltaTime();
    w_.보스타임아웃텍스트.text = fmt::format("{}초", number::truncated(data.보스타임아웃));
    parts().보스타임아웃HPbar.setValue(data.보스타임아웃);
    // Outside a run the clock goes on falling, but reaching zero has no effect.
    if (data.보스진입여부 != 1 || data.보스타임아웃 > 0) return;

    w_.보스타임아웃텍스트.text = "타임아웃";
    // A monster felled in this very frame dies first, or its death would count toward the next run.
    if (data.보스몬스터hp <= 0 && data.보스몬스터죽음여부 > 0) return;
    if (chosenFloor()) data.보스한마리 = 0;
    // Only a reset reloads the scene; a run that was paid for again goes on in this one.
    if (restartOrReset()) loadScene("BOSS");
}

void BOSS몬스터출현::stepSpawn() {
    data.적생성딜레이 += deltaTime();
    // Past the last monster the models start over from the first, while the floor number keeps its
    // value.
    if (data.보스스테이지3몬스터넘버스테이지 > hunting::kMonsters) data.보스스테이지3몬스터넘버스테이지 = 1;
    // If the two values add up to 0.1, the wait drops from 0.5 to 0.3 seconds; from 0.25 on there
    // is none.
    const float reduction = 2 * (data.적생성딜레이감소적용 + data.적생성딜레이광고아이템);
    if (data.보스체크 != 1 || data.적생성딜레이 < kSpawnDelay - reduction) return;
    data.스테이지3몬스터이동 = 0;
    몬스터출현();
    // Takes back the request, or the next frame would spawn again.
    data.보스체크 = 0;
    refillCountdown();
}

// A start floor in the stored choice is paid for first. If that fails, 보스층부터 sets the choice to
// zero, so the reset below follows in the same call. Any other nonzero choice, such as the 1030 of
// 테스트, passes through untouched and returns false.
bool BOSS몬스터출현::restartOrReset() {
    if (const StartFloor* start = chosenFloor()) 보스층부터(*start);
    if (data.보스레이스자동 != 0) return false;
    callOff();
    hunting::clearField();
    층선택(0);
    일회입장();
    parts().보스판넬.show();
    return true;
}

}  // namespace bosses
