#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips from its object's place: a little to the side it is on, and softer when it is out of view.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Plays the source's own clip from its start. Only a looping one ends with the source.
    void Play();
    void Stop();
    /// Plays any clip to its end, whatever becomes of the source. Null plays nothing.
    void PlayOneShot(const AudioClip* clip);

private:
    void OnEnable() override;
    void OnDisable() override;

    AudioOutput::Voice Sound(const AudioClip* clip, bool loop) const;

    const AudioClip* _clip = nullptr;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;  // and whenever the object is activated again
    bool _positional = true;    // off for sounds of the interface
    AudioOutput::Voice _voice = 0;
};

}  // namespace engine
