/*
 * Loads a clip from its file the first time it is named and keeps it, with a mixer channel of its
 * own, until the speaker is destroyed. Effects play on their clip's channel, and music loops on
 * channel 0. If the device did not open, loaded gives null and the calls do nothing.
 */
#include "host/speaker.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "host/assets.hpp"

namespace host {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kMusicChannel = 0;
constexpr int kVolume = MIX_MAX_VOLUME / 2;  // leaves room for several sounds at once

}  // namespace

Speaker::Speaker()
    : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 512, nullptr, 0) == 0) {}

Speaker::~Speaker() {
    if (!open_) return;
    // The clips go before the device closes; without a device none was ever loaded.
    for (const auto& [name, clip] : clips_) Mix_FreeChunk(clip.sound);
    Mix_CloseAudio();
}

const Speaker::Clip* Speaker::loaded(const std::string& clip) {
    if (!open_) return nullptr;
    if (!clips_.contains(clip)) {
        const auto file = soundFile(clip);
        Mix_Chunk* sound = Mix_LoadWAV(file.c_str());
        if (!sound) throw std::runtime_error(fmt::format("cannot play {}: {}", file.string(), Mix_GetError()));
        Mix_VolumeChunk(sound, kVolume);
        // Clips are never dropped, so the count gives a fresh number: the first clip gets 1, the
        // second 2. Channels count from 0, hence one more is allocated than the highest number.
        const int channel = static_cast<int>(clips_.size()) + 1;
        Mix_AllocateChannels(channel + 1);
        clips_[clip] = {sound, channel};
    }
    return &clips_[clip];
}

void Speaker::playEffect(const std::string& clip) {
    if (const Clip* effect = loaded(clip)) Mix_PlayChannel(effect->channel, effect->sound, 0);
}

void Speaker::stopEffect(const std::string& clip) {
    if (const Clip* effect = loaded(clip)) Mix_HaltChannel(effect->channel);
}

void Speaker::setMusic(const std::string& clip) {
    if (open_) Mix_HaltChannel(kMusicChannel);
    if (clip.empty()) return;
    if (const Clip* music = loaded(clip)) Mix_FadeInChannel(kMusicChannel, music->sound, -1, 300);
}

}  // namespace host
