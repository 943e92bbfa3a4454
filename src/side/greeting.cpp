/*
 * Runs a short dialogue by swapping which objects are shown. A start with the quest number below 1
 * opens it, and the click handlers then set up the next step: refusing leads back to the opening
 * line, feeding leads on to quest 1. A later start finds that number and skips the talk.
 */
#include "side/greeting.hpp"

namespace side {
namespace {

constexpr const char* kHungryLine = "배고파ㅠ\n누가 먹을것을 좀 줬으면 좋겠어 ㅠ";

}  // namespace

void 부르기::onStart() {
    if (DataController.퀘스트 < 1) return say(kHungryLine, {w_.부르기버튼}, {w_.일하기버튼});
    setActive({w_.부르기버튼, w_.말풍선, w_.기존이미지, w_.변경이미지}, false);
    setActive({w_.퀘스트텍스트, w_.메인주인공기본, w_.일하기버튼}, true);
}

void 부르기::부르기클릭() {
    say("네?", {w_.변경이미지, w_.질문판넬}, {w_.부르기버튼, w_.설명텍스트});
}

void 부르기::안준다클릭() {
    say("흥!", {w_.돌아가기버튼}, {w_.질문판넬});
}

void 부르기::돌아가기() {
    say(kHungryLine, {w_.부르기버튼, w_.설명텍스트}, {w_.변경이미지, w_.질문판넬, w_.돌아가기버튼});
}

void 부르기::먹을거준다클릭() {
    say("정말요?", {w_.주기버튼}, {w_.질문판넬});
}

void 부르기::여기있어요클릭() {
    say("감사합니다", {w_.다음버튼}, {w_.여기있어요버튼});
    w_.다음텍스트.text = "다음";
}

void 부르기::완료버튼() {
    say("이제 퀘스트를 받으실 수 있어요", {w_.퀘스트텍스트, w_.확인버튼, w_.일하기버튼}, {w_.다음버튼});
    DataController.퀘스트 = 1;
}

void 부르기::확인클릭() {
    w_.메인주인공기본.show();
    setActive({w_.말풍선, w_.확인버튼, w_.기존이미지, w_.변경이미지}, false);
}

void 부르기::say(const char* line, const Objects& shown, const Objects& hidden) {
    w_.말풍선텍스트.text = line;
    setActive(shown, true);
    // Hiding comes last, so an object in both lists ends up hidden.
    setActive(hidden, false);
}

}  // namespace side
