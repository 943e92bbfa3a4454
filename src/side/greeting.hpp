#pragma once

#include "state/prelude.hpp"

namespace side {

/// The hungry hero's greeting, which ends by opening the first quest.
class 부르기 final : public Script {
public:
    struct Wiring {
        Object &기존이미지, &변경이미지, &메인주인공기본;
        Object &말풍선, &설명텍스트, &질문판넬, &퀘스트텍스트;
        Object &부르기버튼, &돌아가기버튼, &주기버튼, &여기있어요버튼, &다음버튼, &확인버튼, &일하기버튼;
        ui::Text &말풍선텍스트, &다음텍스트;
    };
    explicit 부르기(Wiring wiring) : w_(wiring) {}
    void onStart() override;

    void 부르기클릭();
    void 안준다클릭();
    void 돌아가기();
    void 먹을거준다클릭();
    void 여기있어요클릭();
    void 완료버튼();
    void 확인클릭();

private:
    void say(const char* line, const Objects& shown, const Objects& hidden);

    Wiring w_;
};

}  // namespace side
