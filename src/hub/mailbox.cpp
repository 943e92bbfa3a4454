/*
 * Hands out the mailbox's letters from a fixed table that ties a saved flag to a grant. Claiming
 * one letter and claiming all both end in take(), which ignores a letter that no longer waits and
 * clears the flag of one that does. The buttons follow those flags every frame.
 */
#include "hub/mailbox.hpp"

#include <algorithm>

#include "state/conventions.hpp"

namespace hub {
namespace {

auto& data = DataController;

// The panel's rows are matched to these entries by index, so both must keep the same order.
const Letter kLetters[]{
    {"골드수령", data.메일골드, {data.gold, 100'000'000'000}},
    {"보석수령", data.메일보석, {data.보석, 10'000}},
    {"보스티켓수령", data.메일보스티켓, {data.보스티켓, 10'000}},
    {"칼레벨업수령", data.메일칼레벨업, {data.칼, 2}},
    {"공격력증가물약수령", data.메일공격력물약, {data.공격력증가물약, 10}},
    {"칼경험치증가물약수령", data.메일칼경험치물약, {data.칼경험치획득증가물약, 10}},
    {"골드획득증가물약수령", data.메일골드획득물약, {data.골드획득증가물약, 10}},
};

void take(const Letter& letter) {
    if (!letter.waiting()) return;
    // A letter that would add nothing is still used up: at sword 18 the sword letter's flag drops
    // to 0 and the sword stays 18.
    if (letter.pays()) letter.content.pay();
    letter.flag = 0;
}

}  // namespace

bool Letter::pays() const {
    // The sword letter is recognised by the address of its stock; every other letter pays without
    // a limit.
    return &content.stock != &data.칼 || data.칼 < kSwordMailLimit;
}

std::span<const Letter> letters() {
    return kLetters;
}

bool anyLetterWaiting() {
    return std::ranges::any_of(kLetters, &Letter::waiting);
}

void mail::onFrame() {
    if (!anyLetterWaiting()) w_.메일함버튼.hide();
    for (std::size_t index = 0; const Letter& letter : kLetters)
        state::followFlag(w_.rows.at(index++).버튼, letter.flag);
}

void mail::claim(std::size_t index) {
    instantiate(w_.rows.at(index).popup, state::kStrikePoint);
    take(kLetters[index]);
}

void mail::메일받기() {
    멜일함닫기();
    std::ranges::for_each(kLetters, take);
}

}  // namespace hub
