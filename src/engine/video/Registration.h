/*
 * Declares the call that adds video support to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterVideo(Registry& registry);

}  // namespace engine
