/*
 * Turns a scene's sounds into engine calls: an effect goes out at once, while music is only a wish
 * that the engine settles later in its frame.
 */
#include "platform/audio.hpp"

#include "platform/engine.hpp"

namespace platform {

void AudioSource::onEnable() {
    if (kind_ == Kind::musicWhileShown) play();
}

void AudioSource::onDisable() {
    if (kind_ != Kind::effect) stop();
}

void AudioSource::play() {
    if (!object().shown()) return;
    kind_ == Kind::effect ? engine().playEffect(clip_) : engine().requestMusic(clip_);
}

void AudioSource::stop() {
    kind_ == Kind::effect ? engine().stopEffect(clip_) : engine().withdrawMusic(clip_);
}

}  // namespace platform
