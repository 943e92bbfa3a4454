/*
 * Builds the relic screen: the relic in its present form, three further steps, and the button that
 * buys or draws. The script `메테오구매` gets the objects to switch and the texts to fill, while locks,
 * meteor picture and hint follow the saved level or the visible state in their refresh. The steps
 * are made by one function from an `Offer`, and what it returns is split between the script, which
 * takes the `Step`, and the taps, which take the button.
 */
#include <algorithm>

#include "combat/meteor.hpp"
#include "growth/relic_panel.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/halo.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;
using growth::메테오구매;

constexpr Rect kRelic = Rect::around({360, 410}, 360, 360);

// `fromLevel` is the lowest value of `data2.메테오보유여부` at which the step is open; below it the lock
// shows `lockedReason`.
struct Offer {
    const char *name, *effect, *currency;
    int price;
    int fromLevel;
    const char* lockedReason;
};

struct StepCard {
    메테오구매::Step step;
    Button& buy;
};

StepCard addStep(Object& sheet, int place, const Offer& offer) {
    Object& tile = card(sheet, cell({14, 266, 218, 196}, place, 3, 7));
    ui::Text& name = label(tile, {8, 8, 202, 38}, offer.name, style::heading.sized(28));
    label(tile, {8, 46, 202, 32}, offer.effect, style::note);
    const Rect box{10, 84, 198, 100};
    // The check mark lies beneath the button in the same box. Hiding `rest` takes away button and
    // lock together and so uncovers it; a mark placed inside `rest` would vanish with them.
    picture(tile, Rect::around(box.centre(), 76, 76), "icons/check");
    Object& rest = group(tile);
    Button& buy = priceButton(rest, box, offer.name, offer.currency, std::to_string(offer.price), Look::quiet);
    ui::Image& lock = lockCover(rest, box, offer.lockedReason);
    lock.plate->fill = color::ink;
    // With levels 1, 2 and 3 for the three steps, a value of 2 opens the first two and keeps the
    // third locked. `from` is copied, since the offer is a temporary of the caller.
    rest.refresh = [&lock, from = offer.fromLevel] { lock.setActive(data2.메테오보유여부 < from); };
    return {{name, rest}, buy};
}

// One picture per level, level 1 at index 0, all in the same place. They are made active, and the
// choice among them belongs to the script that gets the list.
Objects addRelics(Object& parent) {
    Objects relics;
    for (int level = 1; level <= combat::kRelicLevels; ++level) {
        relics.emplace_back(picture(parent, kRelic, art::relic(level))).get().motion =
            motion::both(motion::popIn(), motion::bob(6));
    }
    return relics;
}

}  // namespace

void buildRelic(Scene& scene) {
    ui::Text& title = page(scene, "backdrops/shrine", "메테오의 유물");
    Object& screen = scene.screen();
    Object& owned = halo(screen, kRelic.centre(), 460, color::gold);
    const Objects relics = addRelics(screen);
    Object& unowned = group(screen);
    // Before the purchase the first relic stands there darkened, with a lock on it.
    picture(unowned, kRelic, art::relic(1)).color = Color::grey(0.35F);
    picture(unowned, Rect::around(kRelic.centre(), 96, 96), "icons/lock").motion = motion::bob(6);
    Object& flash = picture(screen, kRelic, "effects/hit_1");
    flash.motion = motion::burst(0.4F);
    flash.hide();
    Object& level = card(screen, {12, 536, 150, 60}, plate::glass);
    Object& effect = card(screen, {496, 488, 212, 108}, plate::glass);

    Object& sheet = panel(screen, {12, 604, 696, 664});
    Object& facts = card(sheet, {14, 14, 668, 244}, plate::well);
    ui::Image& meteor = picture(facts, {490, 10, 164, 164}, {});
    meteor.motion = motion::bob(5, 1.2F);
    // The clamp lets a level of 0 show the first meteor and keeps a higher one within the
    // pictures. `get()` gives the plain number, as `std::clamp` needs three arguments of one type.
    meteor.refresh = [&meteor] {
        meteor.sprite = art::meteor(std::clamp(data2.메테오보유여부.get(), 1, combat::kRelicLevels));
    };
    const StepCard evolve = addStep(
        sheet, 0, {"진화", "메테오 데미지 x2", "icons/rebirth_gem", 메테오구매::kEvolvePrice, 1, "유물 구매 후"});
    const StepCard awaken =
        addStep(sheet, 1, {"각성", "데미지 x3, 연속 발사", "icons/gold_bar", 메테오구매::kAwakenPrice, 2, "진화 후"});
    const StepCard share =
        addStep(sheet, 2, {"공유", "공격시 추가공격", "icons/rebirth_gem", 메테오구매::kSharePrice, 3, "각성 후"});
    // This button is hidden apart from its tile, because the script receives it by itself as
    // `구매버튼` besides the step it belongs to.
    awaken.buy.hide();
    ui::Text& result = label(sheet, {20, 470, 656, 52}, "", style::body.in(color::done));
    Button& buy = priceButton(sheet, {128, 528, 440, 120}, "", "icons/gem", number::n0(메테오구매::kDrawPrice));
    // Shares the box of `result` and so must be empty whenever that has words. Otherwise it
    // explains drawing to an owner, and the automatic hunt to a player without the relic.
    ui::Text& hint = label(sheet, result.box, "", style::note.sized(24));
    hint.refresh = [&hint, &result, &owned] {
        hint.text = !result.text.empty() ? ""
                    : owned.active()     ? "뽑기로 메테오의 능력 하나를 올립니다"
                                         : "자동사냥 중에 메테오가 저절로 떨어집니다";
    };

    // The field names run one step ahead of the captions: `레벨업` takes the tile labelled "진화", and
    // `진화` the one labelled "각성". Go by the variables when changing a step.
    auto& script = scene.attach<메테오구매>({
        .재료부족 = refusal("재료가 부족합니다", "icons/cost"),
        .보유 = owned,
        .미보유 = unowned,
        .구매여부텍스트 = *buy.caption,
        .획득텍스트 = result,
        // The description opens and ends with an empty line, which may hang over the recess.
        .설명텍스트 = label(sheet, {36, -14, 624, 300}, "", style::small.left()),
        .메테오레벨 = label(level, level.area().inset(6), "", style::heading.sized(34)),
        .메테오제목 = title,
        .메테오이미지 = relics,
        .구매버튼 = awaken.buy,
        .레벨업 = evolve.step,
        .진화 = awaken.step,
        .공유 = share.step,
        .각성효과이미지 = effect,
        .각성효과텍스트 = label(effect, effect.area().inset(8), "", style::small.in(color::gold)),
        .raneffect = flash,
    });
    buy.onTap(OPERATION(script, 메테오구매버튼));
    // The operations are shifted in the same way: `evolve` calls `메테오레벨업` and `awaken` calls
    // `진화구매`. They have to stay in line with the steps given to the script above.
    evolve.buy.onTap(OPERATION(script, 메테오레벨업));
    awaken.buy.onTap(OPERATION(script, 진화구매));
    share.buy.onTap(OPERATION(script, 메테오공유));
}

}  // namespace scenes
