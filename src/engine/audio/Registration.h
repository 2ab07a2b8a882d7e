/*
 * Declares the one call that enters the audio types in a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace engine
