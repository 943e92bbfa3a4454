/*
 * Builds the mailbox with a fixed place for every letter. Each place holds a card with the
 * received mark and, over it, a claim row that starts hidden. Rows, claim buttons and
 * `hub::letters()` run in the same order, so one index serves all three when the script claims a
 * letter.
 */
#include "hub/mailbox.hpp"

#include "scenes/hub/panels.hpp"
#include "scenes/hub/reward_looks.hpp"

namespace scenes::village {
namespace {

using namespace kit;

// The look is worked out when the popup is made, not when the mailbox is built. The letter is held
// by reference and must live as long as the template.
Template receipt(const hub::Letter& letter) {
    return [&letter](Scene& scene, Vec3 at) -> Object& {
        const RewardLook look = lookOf(letter.content);
        const std::string message =
            letter.pays() ? fmt::format("{}\n+{}", look.name, look.amount) : "칼이 이미 충분히 강합니다";
        Object& made = popup(message, look.icon, "sounds/purchase")(scene, at);
        made.attach<hub::mailtext>();
        return made;
    };
}

/// A claimed letter leaves its place empty, so that no other slides under the finger.
void addEmptyPlace(Object& body, Rect box, const hub::Letter& letter) {
    Object& place = card(body, box, plate::well);
    Object& mark = group(place);
    picture(mark, {236, 32, 40, 40}, "icons/check");
    label(mark, {286, 32, 200, 40}, "수령 완료", style::note.left());
    place.refresh = [&mark, &letter] { mark.setActive(!letter.waiting()); };
}

}  // namespace

void addMailbox(Scene& scene, Object& information) {
    Button& opener = shortcut(information, Side::left, 2, "우편", "icons/mail");
    claimDot(opener);
    const Dialog sheet = dialog(scene, "우편함", 896);

    std::vector<hub::mail::Row> rows;
    std::vector<Button*> claims;
    for (const hub::Letter& letter : hub::letters()) {
        // The size before the push is the index of this letter. Places are 112 apart, so a seventh
        // would end at 778, just above the foot at 792.
        const Rect box = cell({0, 0, 640, 106}, static_cast<int>(rows.size()), 1, 6);
        addEmptyPlace(sheet.body, box, letter);
        RewardLook look = lookOf(letter.content);
        // The condition is added to the text in the list only; the receipt asks `lookOf` afresh
        // and shows the plain amount.
        if (&letter.content.stock == &DataController.칼)
            look.amount += fmt::format(" (칼 {}단계 미만일 때)", hub::kSwordMailLimit);
        Object& row = iconRow(sheet.body, box, look.icon, look.name);
        label(row, {box.h, 50, 370, 40}, "+" + look.amount, style::body.left());
        claims.push_back(&button(row, {484, 4, 150, kTouch}, "받기", Look::gem));
        row.hide();
        rows.push_back({row, receipt(letter)});
    }

    auto& script = scene.attach<hub::mail>({.메일함버튼 = opener, .메일함 = sheet.root, .rows = rows});
    for (std::size_t index = 0; index < claims.size(); ++index) {
        claims[index]->onTap(
            {fmt::format("mail.{}", hub::letters()[index].claim), [&script, index] { script.claim(index); }});
    }
    opener.onTap(OPERATION(script, 멜일함열기));
    sheet.close.onTap(OPERATION(script, 멜일함닫기));

    const Rect foot{180, 792, 280, 104};
    Object& empty = stateBadge(sheet.body, foot, "모두 받았습니다");
    Button& all = button(sheet.body, foot, "모두 받기", Look::main, "icons/mail");
    all.onTap(OPERATION(script, 메일받기));
    // Index 1 is the button, 0 the badge. The captured names are references to widgets, so they
    // stay valid after this function; a plain local such as `rows` would not.
    sheet.body.refresh = [&] { showOnly({empty, all}, hub::anyLetterWaiting() ? 1 : 0); };
}

}  // namespace scenes::village
