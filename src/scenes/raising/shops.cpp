/*
 * Fills the two dialogs of the raising screen: the shop for a larger hunger gauge and the fitting
 * room with its swimsuits. In both, the script carries out the tap, while a refresh derives
 * prices, colours and owned marks from the state in `side`. A purchase therefore needs no call
 * back into this code to be seen. Swimsuits are numbered from 1, and the tables and lists behind
 * them start at 0.
 */
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/raising/parts.hpp"
#include "side/gauge_levels.hpp"
#include "side/swimsuits.hpp"

namespace scenes::raising {
namespace {

using namespace kit;

constexpr Rect kFirstSwimsuit{0, 0, 208, 300};
// In the order of the swimsuit numbers. A count larger than this list would leave null names at
// its end, so a new swimsuit needs a name here as well as a price.
constexpr const char* kSwimsuitNames[side::kSwimsuits]{"줄무늬 수영복", "별무늬 반바지", "파도 래시가드", "물놀이 튜브",
                                                       "심해 잠수복"};

// What the fitting room needs later: the card for its tap and the status line for the script.
struct SwimsuitCard {
    Object& root;
    ui::Text& status;
};

SwimsuitCard addSwimsuit(Object& body, int number) {
    ui::Image& root = card(body, cell(kFirstSwimsuit, number - 1, 3));
    makePressable(root);
    // The pace depends on the number, 2.2 for the first and 2.6 for the third, so neighbours do
    // not bob in step.
    Object& frame = card(root, {12, 12, 184, 156}, {color::raised, 16});
    picture(frame, frame.area().inset(10), art::outfit(number)).motion =
        motion::bob(3, 2 + 0.2F * static_cast<float>(number));
    label(root, {8, 172, 192, 34}, kSwimsuitNames[number - 1], style::body.sized(24));
    ui::Text& status = label(root, {8, 204, 192, 32}, "", style::note);

    // Price and pick mark lie in the same place; the refresh below shows exactly one of them.
    const Rect foot{12, 240, 184, 44};
    ui::Text& price = amount(root, foot, "icons/gold", style::small.in(color::gold));
    price.text = number::n0(side::kSwimsuitPrices.at(number - 1));
    price.align = ui::Align::centre;
    Object& pick = card(root, foot, {color::done, 18});
    label(pick, pick.area(), "고르기", style::body.sized(24).in(color::ink));
    // `number` is a parameter and has to be copied, as the refresh runs after this call has ended.
    // The price is switched through its parent so that the gold icon goes with it.
    root.refresh = [&, number] {
        const bool owned = side::ownsSwimsuit(number);
        price.parent()->setActive(!owned);
        pick.setActive(owned);
        status.color = owned ? color::done : color::secondary;
        root.plate->outlineColor = owned ? color::done : color::ink;
    };
    return {root, status};
}

}  // namespace

void addGaugeShop(const Dialog& shop) {
    Object& sheet = card(shop.body, {0, 0, 640, 250});
    picture(sheet, {24, 30, 190, 190}, "icons/food").motion = motion::bob(5);
    ui::Text& capacity = label(sheet, {240, 24, 380, 52}, "", style::heading.sized(34).left());
    ui::Text& level = label(sheet, {240, 84, 380, 88}, "", style::body.sized(30).left());
    label(sheet, {240, 184, 380, 40}, "레벨마다 최대치가 1 늘어나요", style::note.left());

    // The buy button and the badge share this box, and `gaugeAtLimit` decides between them.
    const Rect place{140, 270, 360, 120};
    Button& buy = priceButton(shop.body, place, "레벨업", "icons/gold", "");
    Object& maxed = stateBadge(shop.body, place, "MAX");
    // The script gets the level text; the capacity beside it is written by the refresh below.
    auto& script = shop.body.scene().attach<side::배고픔레벨업>(level);
    buy.onTap(OPERATION(script, 배고픔게이지증가));
    shop.body.refresh = [&] {
        capacity.text = fmt::format("최대치 {}", DataController.타이머);
        // There may be no price to give, and 0 then stands in so that the text can still be made.
        // Lack of gold turns the price red and the button grey but leaves it active, so the tap
        // still reaches the script.
        buy.price->text = number::n0(side::gaugeLevelPrice().value_or(0));
        buy.price->color = side::canBuyGaugeLevel() ? color::text : color::danger;
        buy.color = Color::grey(side::canBuyGaugeLevel() ? 1 : 0.7F);
        buy.setActive(!side::gaugeAtLimit());
        maxed.setActive(side::gaugeAtLimit());
    };
}

void addFittingRoom(const Dialog& room, const Shortage& shortage) {
    Objects cards;
    std::vector<ui::Text*> statuses;
    for (int number = 1; number <= side::kSwimsuits; ++number) {
        const SwimsuitCard made = addSwimsuit(room.body, number);
        // Both lists hold swimsuit `number` at index `number` - 1, so they must be filled in the
        // same order.
        cards.emplace_back(made.root);
        statuses.push_back(&made.status);
    }
    // The hero takes the cell after the last swimsuit, whose index equals the count because cells
    // start at 0.
    picture(room.body, cell(kFirstSwimsuit, side::kSwimsuits, 3), "raising/talking").motion = motion::breathe();

    const Rect foot{0, 620, 640, 96};
    label(room.body, foot, "수영복을 골라 콘테스트에 나가 보세요", style::note.sized(24));
    // Covers the note in the same box once the script shows it; until then the note invites the
    // player to choose.
    Object& contest = panel(room.body, foot, {color::ink, 22, 3, color::gold});
    contest.motion = motion::popIn();
    for (const float x : {40.F, 532.F}) picture(contest, {x, 14, 68, 68}, "icons/goal");
    ui::Text& entry = label(contest, {116, 8, 408, 80}, "", style::heading);
    contest.hide();

    // These values go in by position, so their order must match the fields of `swimfile`.
    // `statuses` is moved from and is not used again, while `cards` stays here for the taps.
    auto& script =
        room.body.scene().attach<side::swimfile>({shortage.root, shortage.text, std::move(statuses), contest, entry});
    for (int number = 1; number <= side::kSwimsuits; ++number) {
        // Each tap carries its own copy of `number`, and a name made from it: the first is
        // "swimfile.수영복1클릭".
        cards.at(number - 1).get().onTap({fmt::format("swimfile.수영복{}클릭", number), [&script, number] {
                                              script.수영복클릭(number);
                                          }});
    }
}

}  // namespace scenes::raising
