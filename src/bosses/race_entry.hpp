#pragma once

#include <span>

#include "state/prelude.hpp"

namespace bosses {

struct StartFloor {
    int floor;
    int price;                           ///< boss tickets
    const char *choiceName, *startName;  ///< of the operations that choose it and start from it
};

inline constexpr std::array<StartFloor, 5> kStartFloors{{
    {1, 10, "일층선택", "보스레이스시작"},
    {100, 100, "백층선택", "보스100층부터"},
    {500, 500, "오백층선택", "보스500층부터"},
    {1000, 1000, "천층선택", "보스1000층부터"},
    {5000, 5000, nullptr, "보스5000층부터"},
}};
/// The start floors that the entry panel offers.
inline constexpr auto kOfferedFloors = std::span(kStartFloors).first<4>();

/// What both race controllers have: the entry panel, the paid start and the spawn.
class RaceEntry {
public:
    struct Parts {
        Object &보스판넬, &주인공, &보스몬스터관련;
        ui::Text& 층수선택텍스트;
        Objects 체크스테이지;
        Object &일회입장시작버튼, &연속입장시작버튼, &체크일회, &체크연속;
        float 보스타임아웃;  ///< seconds for one floor
        ui::Slider& 보스타임아웃HPbar;
        Template 티켓부족;
        std::function<Template(int model)> monster;
    };

    void 보스판넬닫기() const;
    /// Chooses one of the offered floors, counted from 0.
    virtual void 층선택(int row);
    void 일회입장() { showMode(true); }
    void 연속입장() { showMode(false); }
    void 보스입장일회() { enter(true); }
    void 보스입장() { enter(false); }
    /// Pays and starts a run; without the tickets, calls the race off.
    void 보스층부터(const StartFloor& start);
    /// Lets the running race be the last.
    void 보스레이스자동정지() { DataController.보스레이스자동 = 0; }
    void 몬스터출현() const;
    void 체크스테이지모두닫기() const { setActive(parts_.체크스테이지, false); }
    /// The starts have nothing more in common.
    void 공통적용() const {}

protected:
    RaceEntry(Parts parts, std::span<const StartFloor> floors) : parts_(std::move(parts)), floors_(floors) {}
    ~RaceEntry() = default;

    virtual void showMode(bool single);
    virtual void enter(bool single);
    virtual void beginRun(int floor);
    virtual void callOff();

    /// None while the stored choice is no start floor.
    const StartFloor* chosenFloor() const;
    void refillCountdown() const { DataController.보스타임아웃 = parts_.보스타임아웃; }
    /// No run goes on, and a live monster leaves.
    static void clearRun();
    const Parts& parts() const { return parts_; }

private:
    void refuse() const;

    Parts parts_;
    std::span<const StartFloor> floors_;
};

}  // namespace bosses
