/*
 * Keeps a hit-point bar in step with saved values, and puts up preview monsters on request.
 */
#include "hunting/field_previews.hpp"

#include "hunting/stage_field.hpp"

namespace hunting {
namespace {

constexpr int kPreviewedGrounds = 46;

}  // namespace

void sliderhptext::stage1update() {
    const Saved<int>& full = DataController.스테이지3몬스터1maxhp;
    Saved<int>& left = DataController.스테이지3몬스터1valuehp;
    Saved<int>& kills = DataController.스테이지3몬스터횟수;

    w_.HPbar.maxValue = static_cast<float>(full);
    w_.HPbar.setValue(static_cast<float>(left));
    if (kills > 0) w_.textmesh.text = fmt::format("{} x{}", left, kills);
    if (left > 0) return;
    // With 3 kills left and the bar at 0, one kill is taken and the bar refills for the other 2.
    // The last kill refills it too, but the text then says the work is done.
    if (kills > 0) {
        kills -= 1;
        left = full;
    }
    if (kills <= 0) w_.textmesh.text = "처치완료";
}

void sliderhptext::몬스터1() {
    Saved<int>& ground = DataController.스테이지3몬스터넘버스테이지;
    if (ground > kPreviewedGrounds) {
        ground = 1;
    } else {
        w_.monsters.spawn(scene(), ground, kVisitorPoint);
    }
}

void 몬스터나오기숨기기::몬스터1나오기버튼() {
    showOnly(w_.몬스터, 0);
    // Must follow showOnly, which would hide it again.
    monster(12).show();
}

void 몬스터나오기숨기기::몬스터2나오기버튼() {
    monster(1).hide();
    monster(2).show();
    w_.사냥터이름.text = "2 stage";
}

}  // namespace hunting
