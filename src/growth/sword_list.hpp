#pragma once

#include "combat/weapons.hpp"

namespace growth {

/// The kills that a sword's countdown starts with.
constexpr std::int64_t swordCountdown(int sword) {
    return std::int64_t{100} << (sword - 1);
}
/// A sword's name over its attack label.
std::string swordTitle(int sword);

/// The older sword list: moves on to the next sword when a kill countdown has run out, and shows all thirty.
class 칼경험치 final : public Script {
public:
    struct Row {
        ui::Slider& 칼경험치bar;
        ui::Text& 칼경험치표시;
        Object& 장착버튼;
    };
    struct Wiring {
        std::vector<Row> rows;  ///< sword k at k - 1
        ui::Text &칼번호, &칼경험치메인표시, &현재칼텍스트;
        ui::Image& picture;
        combat::WeaponSprites sprites;
        Template 칼레벨업판넬;
    };
    explicit 칼경험치(Wiring wiring) : w_(std::move(wiring)) {}
    void onStart() override;
    void onFrame() override;

    void 칼순서();
    void 칼슬라이더표시();
    void 장착버튼모두삭제();
    void 장비창칼경험치표시();

private:
    /// The current sword, then every countdown.
    using Progress = std::array<std::int64_t, 1 + combat::kSwords>;

    Row& row(int sword) { return w_.rows.at(sword - 1); }
    void show(int sword);

    Wiring w_;
    Progress shown_{};
};

}  // namespace growth
