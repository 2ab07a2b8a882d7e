#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include "engine/base/Errors.h"

namespace engine {

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    // A clip cut short would otherwise play the part that is there without a word.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(_file.c_str(), &spec, &samples, &length) == nullptr) {
        throw ContentError(std::string("not a WAV file that can be played: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);
}

}  // namespace engine
