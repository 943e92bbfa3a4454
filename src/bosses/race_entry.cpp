/*
 * Holds the steps both races share: choosing a floor, paying for it, starting the run and clearing
 * it. The choice is stored as a floor number in 보스레이스자동, and enter looks it up again to find the
 * price. Starting and calling off are virtual, so a controller can add its own scene changes
 * around them.
 */
#include "bosses/race_entry.hpp"

#include <algorithm>

#include "hunting/grounds.hpp"
#include "state/conventions.hpp"

namespace bosses {
namespace {

constexpr Vec3 kSpawnPoint{1.77F, -0.42F, 0};

auto& data = DataController;
Saved<int>& model = DataController.보스스테이지3몬스터넘버스테이지;

}  // namespace

void RaceEntry::보스판넬닫기() const {
    parts_.보스판넬.hide();
    parts_.주인공.show();
}

void RaceEntry::층선택(int row) {
    const StartFloor& start = kStartFloors.at(row);
    parts_.층수선택텍스트.text = fmt::format("<{}층>\n소모티켓 {}장", start.floor, start.price);
    data.보스레이스자동 = start.floor;
    체크스테이지모두닫기();
    parts_.체크스테이지.at(row).get().show();
}

void RaceEntry::showMode(bool single) {
    setActive({parts_.일회입장시작버튼, parts_.체크일회}, single);
    setActive({parts_.연속입장시작버튼, parts_.체크연속}, !single);
}

void RaceEntry::enter(bool single) {
    const StartFloor* start = chosenFloor();
    if (!start) return;
    // Checked ahead of 보스층부터 because its own refusal also erases the choice and calls the race
    // off; here the player stays on the panel with the choice kept.
    if (data.보스티켓 < start->price) return refuse();
    보스층부터(*start);
    // Zero matches no start floor, so this run is not paid for again when it ends.
    if (single) 보스레이스자동정지();
    보스판넬닫기();
}

void RaceEntry::보스층부터(const StartFloor& start) {
    if (state::pay(data.보스티켓, start.price)) return beginRun(start.floor);
    refuse();
    보스레이스자동정지();
    callOff();
}

void RaceEntry::beginRun(int floor) {
    data.보스진입여부 = 1;
    refillCountdown();
    parts_.보스타임아웃HPbar.maxValue = parts_.보스타임아웃;
    parts_.보스타임아웃HPbar.setValue(parts_.보스타임아웃);
    data.스테이지3몬스터이동 = 0;
    data.보스체크 = 1;
    parts_.보스몬스터관련.show();
    // Model and floor start out equal, so a run from floor 100 asks for model 100.
    model = data.보스레이스횟수 = floor;
    몬스터출현();
}

void RaceEntry::callOff() {
    parts_.보스몬스터관련.hide();
    refillCountdown();
    clearRun();
}

void RaceEntry::clearRun() {
    model = data.보스체크 = data.보스진입여부 = data.보스몬스터죽음여부 = 0;
}

void RaceEntry::몬스터출현() const {
    // Nothing appears for model 0, which clearRun leaves behind, or for one beyond kMonsters.
    if (model >= 1 && model <= hunting::kMonsters) parts_.monster(model)(parts_.보스판넬.scene(), kSpawnPoint);
}

const StartFloor* RaceEntry::chosenFloor() const {
    // Searches only the floors its controller was given, so 5000 is found among kStartFloors but
    // not among kOfferedFloors. The result points into that table and stays valid when the stored
    // choice changes.
    const auto chosen = std::ranges::find(floors_, data.보스레이스자동.get(), &StartFloor::floor);
    return chosen == floors_.end() ? nullptr : &*chosen;
}

void RaceEntry::refuse() const {
    state::showPopup(parts_.보스판넬.scene(), parts_.티켓부족);
}

}  // namespace bosses
