#pragma once

#include "hunting/grounds.hpp"

namespace hunting {

/// The ground catalogue: chooses a ground, works out its monster and says how hard it will be.
class 사냥터설명 final : public Script {
public:
    struct Wiring {
        ui::Text &사냥터설명텍스트, &stage설명, &킬수표시, &hp단위;
        Template 스테이지선택텍스트;
        Object &로딩이미지, &닫기;
        MonsterTemplates previews;
    };
    explicit 사냥터설명(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override { 사냥터(kTiers.front(), 1); }

    /// Multiplies an ultra ground's hit points; set by the ultra tabs.
    int 스테이지계수 = 1;

    /// Chooses a fixed ground.
    void 사냥터(const Tier& tier, int number);
    void a초극하드스테이지(int 스테이지);
    void a사냥터이동();
    void eventexp();
    void 닫기버튼() { w_.닫기.hide(); }
    /// Chooses the present ground again if no monster lives.
    void 몬스터부활();
    void 스테이지텍스트계산();

private:
    void 몬스터출현();
    void 공통적용();
    void hpgold계산();
    void 초극하드계산();
    void 사냥터텍스트();
    void 초극하드텍스트();
    void 킬수표시데이터(const BigInt& hitPoints);

    Wiring w_;
    Handle<Object> preview_;
};

}  // namespace hunting
