#pragma once

#include "platform/animator.hpp"
#include "state/prelude.hpp"

namespace hub {

inline constexpr std::string_view kPleaseWait = "잠시만 기다려주세요!";

/// The title's start button, and any button that names the scene it leads to.
class 씬전환 final : public Script {
public:
    struct Wiring {
        ui::Text* 로딩텍스트 = nullptr;
        platform::Animator* mainimage = nullptr;
    };
    explicit 씬전환(Wiring wiring) : w_(wiring) {}

    void Mainscene();
    void Mainadelay() { loadScene("main"); }
    void changescene(std::string_view name);

private:
    void askToWait() const;

    Wiring w_;
};

/// Shows the version.
class 버전코드 final : public Script {
public:
    explicit 버전코드(ui::Text& text) : 코드텍스트(text) {}
    void onStart() override { 코드(); }
    void 코드();

private:
    ui::Text& 코드텍스트;
};

/// Keeps the screen awake and asks for the whole of a portrait display.
class 화면꺼짐방지 final : public Script {
public:
    void onStart() override;
};

}  // namespace hub
