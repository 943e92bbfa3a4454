#pragma once

#include "platform/audio.hpp"
#include "state/prelude.hpp"

namespace growth {

/// A menu's music and button sounds: each plays while sound is on and is stopped while it is off.
class audioplayonshot final : public Script {
public:
    struct Wiring {
        platform::AudioSource &배경소리, &somesound, &일반데미지, &치명타데미지, &더블어택데미지, &레벨업;
    };
    explicit audioplayonshot(Wiring wiring) : w_(wiring) {}
    void onStart() override { sound(w_.배경소리); }

    void 버튼누르기소리() const { sound(w_.somesound); }
    void 일반데미지레벨업소리() const { sound(w_.일반데미지); }
    void 치명타데미지레벨업소리() const { sound(w_.치명타데미지); }
    void 치명타확률레벨업소리() const { sound(w_.치명타데미지); }
    void 더블어택데미지레벨업소리() const { sound(w_.더블어택데미지); }
    void 더블어택확률레벨업소리() const { sound(w_.더블어택데미지); }
    void 자동사냥레벨업소리() const { sound(w_.레벨업); }

private:
    static void sound(platform::AudioSource& source) {
        if (DataController.사운드여부 == 1) source.play();
        if (DataController.사운드여부 == 0) source.stop();
    }

    Wiring w_;
};

}  // namespace growth
