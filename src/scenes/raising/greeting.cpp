/*
 * Builds the opening talk with the hungry hero: a speech bubble, a sheet of answers over the care
 * buttons, and the script that leads through them. The objects are made and put in their first
 * state before the script is attached, and the taps are bound to it afterwards. Bubble and sheet
 * share one group, which the script receives as `말풍선`, so hiding that group ends both.
 */
#include "side/greeting.hpp"

#include "scenes/kit/motion.hpp"
#include "scenes/raising/parts.hpp"

namespace scenes::raising {
namespace {

using namespace kit;

// The tip is a square turned by 45 degrees, set near the lower edge and drawn in two layers. The
// dark one lies under the bubble. The light one, 5 smaller on each side, comes after it and covers
// the bubble's outline there, so that tip and bubble read as one shape. The order of the three
// cards matters.
ui::Text& addBubble(Object& parent) {
    Object& bubble = parent.add(kSpeech);
    bubble.motion = motion::both(motion::popIn(), motion::bob(3));
    // Centre {260, 112} in a bubble 116 high: half the diagonal is about 25, so the point reaches
    // some 21 below the edge.
    const Rect tip = Rect::around({kSpeech.w / 2, kSpeech.h - 4}, 36, 36);
    card(bubble, tip, {color::ink, 6}).rotation = 45;
    card(bubble, bubble.area(), {color::text, 36, 5, color::ink});
    card(bubble, tip.inset(5), {color::text, 3}).rotation = 45;
    return label(bubble, bubble.area().inset(16), "", style::body.sized(30).in(color::ink));
}

}  // namespace

void addGreeting(Scene& scene, const Figures& figures, const Unlocked& unlocked) {
    Object& greeting = group(scene.screen());
    ui::Text& line = addBubble(greeting);
    Object& sheet = panel(greeting, kActionRow, {color::panel});
    card(sheet, {0, 0, kActionRow.w, 4}, {color::ink});

    // These answers share one box, so no two of them should be active together. The reference
    // capture is fine because the lambda is used within this call.
    const auto answer = [&](std::string caption, Look look, ui::Sprite icon) -> Button& {
        return button(sheet, {160, 34, 400, 128}, std::move(caption), look, std::move(icon));
    };
    Object& hint = label(sheet, {24, 34, 330, 128}, "배고픈 꼬마가 울고 있어요.\n말을 걸어 볼까요?");
    Button& call = button(sheet, {372, 34, 324, 128}, "부르기", Look::main, "icons/talk");
    Object& question = group(sheet);
    Button& refuse = button(question, {24, 34, 300, 128}, "안 준다");
    Button& offer = button(question, {340, 34, 356, 128}, "먹을 거 준다", Look::main);
    Button& back = answer("돌아가기", Look::quiet, "icons/back");
    Button& give = answer("여기 있어요", Look::main, "icons/food");
    Button& next = answer("", Look::main, {});
    Button& confirm = answer("확인", Look::main, "icons/check");
    // What stays active is the first step: the hint and the call button. The quest card waits
    // outside the sheet until the script shows it.
    setActive({question, back, give, next, confirm, unlocked.quest}, false);

    // `give` fills two fields, so both switch the same button. `next` was made without a caption;
    // its text goes in as `다음텍스트`.
    auto& script = scene.attach<side::부르기>({
        .기존이미지 = figures.hungry,
        .변경이미지 = figures.talking,
        .메인주인공기본 = figures.settled,
        .말풍선 = greeting,
        .설명텍스트 = hint,
        .질문판넬 = question,
        .퀘스트텍스트 = unlocked.quest,
        .부르기버튼 = call,
        .돌아가기버튼 = back,
        .주기버튼 = give,
        .여기있어요버튼 = give,
        .다음버튼 = next,
        .확인버튼 = confirm,
        .일하기버튼 = unlocked.sideButtons,
        .말풍선텍스트 = line,
        .다음텍스트 = *next.caption,
    });
    call.onTap(OPERATION(script, 부르기클릭));
    refuse.onTap(OPERATION(script, 안준다클릭));
    offer.onTap(OPERATION(script, 먹을거준다클릭));
    back.onTap(OPERATION(script, 돌아가기));
    give.onTap(OPERATION(script, 여기있어요클릭));
    next.onTap(OPERATION(script, 완료버튼));
    confirm.onTap(OPERATION(script, 확인클릭));
}

}  // namespace scenes::raising
