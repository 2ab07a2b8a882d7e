#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <type_traits>

#include "engine/base/Errors.h"

namespace engine {
namespace {

template <class Result, class... Parameters>
Result ResultOf(Result (*function)(Parameters...));

/// The sample format that the loader reads from a file's header, which it both fills in and returns.
using WaveFormat = std::remove_pointer_t<decltype(ResultOf(&SDL_LoadWAV_RW))>;

}  // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    // A clip cut short would otherwise play the part that is there without a word.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    WaveFormat format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromFile(_file.c_str(), "rb"), 1, &format, &samples, &length) == nullptr) {
        throw ContentError(std::string("not a WAV file that can be played: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);
}

}  // namespace engine
