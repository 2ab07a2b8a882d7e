#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/System.h"

struct Mix_Chunk;

namespace engine {

/// The mixer. It is silent, and touches no sound library, until `Open` has found a device.
class AudioOutput : public System<AudioOutput> {
public:
    /// Names one playing of a clip; 0 names none.
    using Voice = uint64_t;

    AudioOutput() = default;
    ~AudioOutput();

    /// Opens the default device and reads the clips. Without a device the game stays silent.
    void Open(const std::vector<const AudioClip*>& clips);

    /// `pan` runs from -1, left, to 1. A clip asked for several times in the same instant sounds once.
    Voice Play(const AudioClip& clip, float volume = 1.0f, float pan = 0.0f, bool loop = false);
    void Stop(Voice voice);

    /// Raised for every clip that starts, also while silent.
    Event<const AudioClip&> Played;

private:
    struct LoadedClip {
        Mix_Chunk* chunk = nullptr;
        double lastStart = -1.0;  // real time
    };

    int FreeChannel() const;

    bool _open = false;
    Voice _lastVoice = 0;
    std::vector<Voice> _voiceOnChannel;
    std::unordered_map<const AudioClip*, LoadedClip> _clips;
};

}  // namespace engine
