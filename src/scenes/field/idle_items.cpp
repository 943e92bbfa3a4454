/*
 * Fills the sheet of things that earn gold: a scrolling row for each item, and below it a foot
 * with the income per second and a button that throws coins. Each row attaches an ItemButton
 * script and hands it the price, income, labels and colours. The row's own refresh and motion then
 * read the script's isPurchased to switch between the unowned and owned look.
 */
#include "growth/idle_items.hpp"

#include "platform/body.hpp"
#include "scenes/field/field.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"

namespace scenes::field {
namespace {

struct Item {
    const char* name;
    int price, goldPerSecond;  ///< at the first purchase
};
// The order matters: the position picks the picture, so the first entry takes art::idleItem(1).
constexpr Item kItems[]{{"돼지저금통", 1, 1},  {"노점", 100, 5},           {"농장", 2'000, 40},
                        {"광산", 30'000, 300}, {"무역선", 400'000, 2'500}, {"성", 5'000'000, 20'000}};

void addItem(Object& rows, int place, const Item& item) {
    Object& row = card(rows, cell({0, 0, 654, 148}, place, 1, 6));
    Object& frame = card(row, {10, 10, 124, 124}, {color::panel, 16});
    Object& art = picture(frame, frame.area().inset(6), art::idleItem(place + 1));
    Button& buy = button(row, {396, 6, 250, 114}, "", Look::main);
    // The caption is moved to the top of the button, y 6 to 40, so that the script's label can
    // start at 40 without covering it.
    buy.caption->box = {8, 6, 234, 34};
    ui::Slider& savings = bar(row, {400, 122, 242, 18}, color::done);
    // Passes the gold held as a plain number, not as a share of the price, so the slider's range
    // has to be in gold too.
    savings.refresh = [&savings] { savings.setValue(static_cast<float>(DataController.gold.get().toInt())); };

    auto& script = rows.scene().attach<growth::ItemButton>({
        .itemName = item.name,
        .startCurrentCost = item.price,
        .startGoldPerSec = item.goldPerSecond,
        .itemDisplayer = label(buy, {8, 40, 234, 62}, "", style::small.in(color::ink)),
        .itemDisplayerlevel = label(row, {146, 10, 246, 124}, "", style::small.left()),
        .canvasGroup = frame,
        .slider = savings,
        .colorImage = buy,
        .upgradableColor = {},
        .notupgradableColor = kDimmed,
    });
    buy.onTap(OPERATION(script, PurchaseItem));
    Object& unowned = card(row, {22, 102, 100, 32}, plate::well);
    label(unowned, unowned.area(), "미보유", style::note);
    // Purchase state is read from the script each time, so the caption and the unowned badge
    // change together after the first purchase.
    buy.refresh = [&buy, &unowned, &script] {
        buy.caption->text = script.isPurchased ? "레벨업" : "구입";
        unowned.setActive(!script.isPurchased);
    };
    // The bob is stored inside the closure, and the pose is left untouched until the item is
    // purchased, so unowned items stand still.
    art.motion = [&script, bob = motion::bob(3, 1)](platform::Pose& pose, float age) {
        if (script.isPurchased) bob(pose, age);
    };
}

void addClickButton(Object& parent, Rect box) {
    Button& tap = button(parent, box, "동전 줍기", Look::done, "icons/click");
    // The position passed in is ignored. The coin starts at the button's centre on the screen,
    // worked out when it is thrown, and lies on the overlay.
    const Template coin = [&tap](Scene& scene, Vec3) -> Object& {
        Object& made = picture(scene.overlay(), Rect::around(tap.screenBox().centre(), 56, 56), "effects/coin");
        made.attach<platform::Body>();
        made.motion = motion::floatUp(0.5F, 0);
        return made;
    };
    // The script sits on an empty child so that the rotation below turns only this child, not the
    // button and its caption.
    Object& thrower = tap.add();
    thrower.rotation = 115;  // up and to the left
    auto& script = thrower.attach<growth::ClickButton>(coin);
    tap.onTap(OPERATION(script, OnClick));
}

}  // namespace

void fillIdleItems(const Sheet& sheet) {
    // Room is left for the foot: with a body height of 656 the list ends at 540 and the foot
    // starts at 548, a gap of 8.
    ui::ScrollList& rows = list(sheet.body, {0, 0, kSheetBody.w, kSheetBody.h - 116});
    for (int place = 0; const Item& item : kItems) addItem(rows.content(), place++, item);

    Object& foot = card(sheet.body, {0, kSheetBody.h - 108, kSheetBody.w, 108}, plate::well);
    ui::Text& income = label(foot, {20, 12, 370, 46}, "", style::heading.left());
    // The income is computed anew at each refresh from the scene the label is in, so a purchase
    // shows without being reported here.
    income.refresh = [&income] {
        income.text = fmt::format("초당 {}원", number::n0(DataController.GetGoldPerSec(income.scene())));
    };
    label(foot, {20, 58, 370, 36}, "이 들판에 있는 동안 벌어요", style::note.left());
    addClickButton(foot, {402, 6, 260, kTouch});
}

}  // namespace scenes::field
