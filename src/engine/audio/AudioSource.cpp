/*
 * Turns a source's settings and place into calls on the audio output. `Play` and `PlayOneShot`
 * both go through `Sound`, which works out volume and pan against the main camera, but only `Play`
 * keeps the voice, so `Stop` cannot reach a one-shot.
 */
#include "engine/audio/AudioSource.h"

#include "engine/camera/Camera.h"
#include "engine/content/Fields.h"

namespace engine {
namespace {

constexpr float kPanAtViewEdge = 0.5f;

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Setting("clip", &AudioSource::_clip);
    fields.Setting("volume", &AudioSource::_volume, Range::Fraction());
    fields.Setting("loop", &AudioSource::_loop);
    fields.Setting("playOnAwake", &AudioSource::_playOnAwake);
    fields.Setting("positional", &AudioSource::_positional);
    fields.Operation("Play", &AudioSource::Play);
    fields.Operation("Stop", &AudioSource::Stop);
    fields.Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::Play() {
    // The new voice replaces the old one, after which an earlier loop could no longer be stopped.
    if (_loop) Stop();
    _voice = Sound(_clip, _loop);
}

void AudioSource::Stop() {
    // Clearing the voice makes a second `Stop` harmless, since voice 0 is ignored.
    AudioOutput::Get().Stop(std::exchange(_voice, 0));
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    Sound(clip, false);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    if (_loop) Stop();
}

AudioOutput::Voice AudioSource::Sound(const AudioClip* clip, bool loop) const {
    if (clip == nullptr) return 0;
    float side = 0.0f;  // -1 and 1 are the edges of the view
    if (const Ref<Camera> camera = Camera::Main(); camera && _positional) {
        const float offset = GetTransform().Position().x - camera->GetTransform().Position().x;
        side = offset / std::max(camera->OrthographicSize() * camera->Aspect(), 1.0f);
    }
    // Full volume within the view. At a side of 2, twice as far out as the edge, it is halved,
    // while the pan stays at 0.5.
    const float volume = _volume / std::max(std::abs(side), 1.0f);
    return AudioOutput::Get().Play(*clip, volume, Clamp(side, -1.0f, 1.0f) * kPanAtViewEdge, loop);
}

}  // namespace engine
