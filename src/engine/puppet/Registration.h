/*
 * Declares the puppet registration, needing only the registry's name.
 */
#pragma once

namespace engine {

class Registry;

void RegisterPuppet(Registry& registry);

}  // namespace engine
