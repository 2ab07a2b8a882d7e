/*
 * Plays clips on a limited set of mixer channels. `Open` loads a chunk for each clip; `Play` picks
 * a channel, starts the chunk and notes a new voice number for that channel, by which `Stop` finds
 * it again. Without a device no clip has a chunk, so `Play` raises `Played` and returns 0 before
 * it reaches the mixer.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kMixerChannels = 24;
/// Leaves room for several loud clips at once before the sum clips.
constexpr float kMasterVolume = 0.6f;
/// Copies of a clip that start closer together than this many seconds only make it louder and harsher.
constexpr double kSameInstant = 0.04;

Uint8 SpeakerLevel(float share) {
    return static_cast<Uint8>(255.0f * Clamp01(share));
}

}  // namespace

AudioOutput::~AudioOutput() {
    if (!_open) return;
    // Chunks are freed while the mixer is still open.
    for (const auto& [clip, loaded] : _clips) Mix_FreeChunk(loaded.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Open(const std::vector<const AudioClip*>& clips) {
    if (_open) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _open = true;
    _voiceOnChannel.resize(Mix_AllocateChannels(kMixerChannels));
    for (const AudioClip* clip : clips) {
        _clips[clip].chunk = Mix_LoadWAV(clip->File().c_str());
        if (_clips[clip].chunk == nullptr) Log::Error("Cannot play {}: {}", clip->File().string(), Mix_GetError());
    }
}

AudioOutput::Voice AudioOutput::Play(const AudioClip& clip, float volume, float pan, bool loop) {
    LoadedClip& loaded = _clips[&clip];
    // A loop is let through even then, as a voice of 0 could not be stopped later. The initial
    // `lastStart` of -1 lets a clip start at time 0.
    if (!loop && Time::RealNow() - loaded.lastStart < kSameInstant) return 0;
    loaded.lastStart = Time::RealNow();
    Played.Raise(clip);
    if (loaded.chunk == nullptr) return 0;

    const int channel = FreeChannel();
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * kMasterVolume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, loaded.chunk, loop ? -1 : 0);
    // A pan of 0.5 gives 127 on the left and, with 1.5 clamped to 1, 255 on the right; in the
    // middle both are 255.
    Mix_SetPanning(channel, SpeakerLevel(1.0f - pan), SpeakerLevel(1.0f + pan));
    // Replaces the voice that had the channel before, so a late `Stop` for that one finds nothing
    // and cannot cut off this sound.
    return _voiceOnChannel[channel] = ++_lastVoice;
}

void AudioOutput::Stop(Voice voice) {
    const auto channel = std::ranges::find(_voiceOnChannel, voice);
    // Channels that have not played yet also hold 0, so a search for 0 may well find one.
    if (voice != 0 && channel != _voiceOnChannel.end())
        Mix_HaltChannel(static_cast<int>(channel - _voiceOnChannel.begin()));
}

/// When all are busy, the oldest sound gives way.
int AudioOutput::FreeChannel() const {
    const int idle = Mix_GroupAvailable(-1);
    return idle >= 0 ? idle : std::max(Mix_GroupOldest(-1), 0);
}

}  // namespace engine
