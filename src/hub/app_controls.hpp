#pragma once

#include "state/prelude.hpp"

namespace hub {

/// The sound switch. A change reloads the hub, which then shows it.
class 소리끄기켜기 final : public Script {
public:
    struct Wiring {
        Object &상태온, &상태오프, &상태온버튼, &상태오프버튼;
    };
    explicit 소리끄기켜기(Wiring wiring) : w_(wiring) {}
    void onStart() override;

    void 소리켜기() { choose(1); }
    void 소리끄기() { choose(0); }
    void 전체켜기() { 소리켜기(); }
    void 전체끄기() { 소리끄기(); }

private:
    void choose(int flag);

    Wiring w_;
};

/// The quit button.
class 게임종료 final : public Script {
public:
    void 게임종료버튼();
};

/// The link to the game's own store page.
class 리뷰 final : public Script {
public:
    explicit 리뷰(std::string_view address) : address_(address) {}
    void 리뷰쓰기();

private:
    std::string address_;
};

}  // namespace hub
