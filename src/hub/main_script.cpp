/*
 * Runs the hub's board of stocks, level and buff states. The start hides the loading image, sets
 * the master title mark and writes the board, which from then on queues its own next rewrite. The
 * dungeon's cooldown falls every frame apart from that, so its caption can lag by up to about half
 * a second.
 */
#include "hub/main_script.hpp"

#include <algorithm>

namespace hub {
namespace {

/// A timer counts as running above its default.
const char* status(std::initializer_list<float> timers) {
    // The longest timer decides, so one running buff is enough: 0.1, 0.1 and 40 read as in force.
    return std::max(timers) > 0.1F ? "<적용중>" : "<미적용중>";
}

}  // namespace

void 메인스크립트::onStart() {
    // This override replaces the base version, so the loading image is hidden only because of this
    // explicit call.
    Doors::onStart();
    마스터칭호여부();
    메인텍스트();
}

void 메인스크립트::사냥버튼닫기() {
    w_.사냥터판넬.hide();
    w_.정보창관련.show();
}

void 메인스크립트::메인텍스트() {
    const auto& data = DataController;
    w_.attackadd22.text = fmt::format("{}개", data.공격력증가물약);
    w_.getgold22.text = fmt::format("{}개", data.골드획득증가물약);
    w_.swordexp22.text = fmt::format("{}개", data.칼경험치획득증가물약);
    w_.보스처치텍스트메인.text = fmt::format("{}개", data.보스처치물약);
    w_.적생성시간감소텍스트메인.text = fmt::format("{}개", data.적생성딜레이감소물약);
    w_.레벨텍스트.text = fmt::format("LV {}", data.신칼경험치넘버);
    w_.아이템적용중텍스트.text =
        fmt::format("아이템 {}", status({data.칼경험치5배시간, data.적생성딜레이감소시간, data.보스처치2배시간,
                                         data.공격력5배시간, data.골드획득5배시간}));
    w_.광고적용중텍스트.text =
        fmt::format("광고 {}", status({data.광고칼경험치5배시간, data.적생성딜레이광고시간, data.광고보스처치2배시간,
                                       data.광고공격력5배시간, data.광고골드획득5배시간}));

    // No heading is passed, so during the cooldown the caption is the seconds alone.
    showExperienceDoor(w_.버튼이미지, w_.경험치던전시간);
    invoke(&메인스크립트::메인텍스트, 0.5F);
}

}  // namespace hub
