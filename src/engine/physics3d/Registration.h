/*
 * Declares the physics registration; `Registry` is only forward-declared, sparing includers its
 * header.
 */
#pragma once

namespace engine {

class Registry;

void RegisterPhysics3D(Registry& registry);

}  // namespace engine
