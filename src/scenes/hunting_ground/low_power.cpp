/*
 * Builds the low power mode: a black cover in the overlay, the button that starts it and the one
 * on the cover that ends it. The script receives two groups of objects, the fight and the resting
 * ones, found by the scripts attached to them. While the cover is active its holder makes the
 * other layers transparent.
 */
#include "hunting/low_power.hpp"

#include "combat/hit_sounds.hpp"
#include "hunting/potions.hpp"
#include "hunting/spawner.hpp"
#include "scenes/hunting_ground/parts.hpp"

namespace scenes::ground {
namespace {

using namespace kit;

// Gives one object for each script type, in the order named. Every script must already be attached
// to the scene, since the result of `find` is dereferenced directly.
template <class... Scripts>
Objects objectsOf(const Scene& scene) {
    return {scene.find<Scripts>()->object()...};
}

/// The level and the earnings, which show that the hunt goes on.
void addProgress(Object& cover) {
    ui::Text& level = label(cover, {60, 560, 600, 64}, "", style::title.sized(48).in(color::gold));
    level.refresh = [&level] { level.text = fmt::format("LV {}", DataController.신칼경험치넘버); };

    const auto purse = [&cover](int place, ui::Sprite icon, Color tone, const Saved<BigInt>& owned, const char* unit) {
        ui::Text& text = amount(cover, cell({50, 648, 620, 64}, place, 1), std::move(icon), style::body.in(tone));
        // Holds the widget and the purse by reference and the unit by value, so nothing points to
        // the lambda's own parameters.
        text.refresh = [&text, &owned, unit] { text.text = number::n0(owned) + unit; };
    };
    purse(0, "icons/gold", color::gold, DataController.gold, "원");
    purse(1, "icons/gem", color::gem, DataController.보석, "개");
    purse(2, "icons/ticket", color::ticket, DataController.보스티켓, "장");
}

/// A black, still screen. What lies beneath runs on unseen, and is left out of the drawing altogether.
Object& addCover(Scene& scene) {
    Object& holder = group(scene.overlay());
    Object& cover = panel(holder, platform::kScreen, {Color::grey(0)});
    cover.hide();
    // The refresh sits on the holder, not on the cover, because it must also run while the cover
    // is hidden, to bring the layers back. It sets all three to 0 or 1 each time, so another alpha
    // set on them wouldn't last.
    holder.refresh = [&scene, &cover] {
        scene.backdrop().alpha = scene.world().alpha = scene.screen().alpha = cover.active() ? 0 : 1;
    };

    picture(cover, Rect::around({360, 290}, 200, 200), "icons/battery");
    label(cover, {60, 396, 600, 60}, "절전 모드", style::title);
    ui::Text& status = label(cover, {60, 460, 600, 40}, "", style::body.in(color::secondary));
    status.refresh = [&status] {
        status.text = DataController.신자동사냥 == 1 ? "사냥은 그대로 계속됩니다" : "자동사냥이 멈춰 있습니다";
    };
    addProgress(cover);
    return cover;
}

}  // namespace

void addLowPower(Scene& scene, const Battle& battle, Object& chestClock) {
    Button& enter = button(scene.screen(), {498, kBattleBottomRow.y, 102, kBattleBottomRow.h}, "절전", Look::quiet,
                           "icons/battery");
    Object& whileSilent = group(scene.screen());
    Button& music = button(whileSilent, {606, kBattleControls.y + 12, 102, 108}, "음악", Look::gem, "icons/sound_on");
    // The button shows only while the music is inactive. As with the cover, the refresh belongs to
    // the group, so that it can bring a hidden button back. `playing` refers to the music object
    // itself, not to `battle`, which belongs to the caller.
    whileSilent.refresh = [&music, &playing = battle.music] { music.setActive(!playing.active()); };
    Object& cover = addCover(scene);

    Objects resting = objectsOf<combat::사냥터사운드, hunting::신자동사냥>(scene);
    resting.insert(resting.end(), {chestClock, battle.currencies, battle.header});
    // The whole cover is passed as the off button, so whatever the script does to that member
    // affects the full screen, including the real button added below.
    auto& script = scene.attach<hunting::사냥최적화>({
        .fight = objectsOf<hunting::몬스터출현, combat::meteodata, hunting::사냥터아이템, hub::사냥터광고>(scene),
        .resting = std::move(resting),
        .일반배경소리 = battle.music,
        .최적화버튼on = enter,
        .최적화버튼off = cover,
    });
    enter.onTap(OPERATION(script, 최적화켜기));
    music.onTap(OPERATION(script, 소리켜기));
    button(cover, {160, 1000, 400, 120}, "절전 해제").onTap(OPERATION(script, 최적화끄기));
}

}  // namespace scenes::ground
