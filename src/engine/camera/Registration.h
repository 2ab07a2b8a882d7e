/*
 * Declares the camera registration call, with the registry only forward-declared.
 */
#pragma once

namespace engine {

class Registry;

void RegisterCamera(Registry& registry);

}  // namespace engine
