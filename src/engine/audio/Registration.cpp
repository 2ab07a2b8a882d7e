/*
 * Makes the audio source known as a component type and has the library add clips for `.wav` files
 * as "sounds" media.
 */
#include "engine/audio/Registration.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Library.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Components<AudioSource>();
    registry.Media("sounds", [](const auto& /*folder*/, Library& library) { library.AddEach<AudioClip>(".wav"); });
}

}  // namespace engine
