/*
 * Starts the title's one-second, animated way into the main scene, loads other scenes by name,
 * shows a wait message where a text is wired, and sets up the version line and the display.
 */
#include "hub/title.hpp"

#include "hub/settings.hpp"
#include "platform/engine.hpp"

namespace hub {

void 씬전환::Mainscene() {
    if (w_.mainimage) w_.mainimage->setTrigger("click");
    askToWait();
    invoke(&씬전환::Mainadelay, 1);
}

void 씬전환::changescene(std::string_view name) {
    loadScene(name);
    askToWait();
}

void 씬전환::askToWait() const {
    if (w_.로딩텍스트) w_.로딩텍스트->text = kPleaseWait;
}

void 버전코드::코드() {
    코드텍스트.text = fmt::format("ver.{}", settings::version);
}

void 화면꺼짐방지::onStart() {
    engine().application().keepScreenAwake();
    engine().application().setResolution(720, 1280, true);
}

}  // namespace hub
