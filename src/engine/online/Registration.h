/*
 * Declares the call that adds the online types to a registry.
 */
#pragma once

namespace engine {

// A forward declaration suffices for a reference and spares includers the registry's header.
class Registry;

void RegisterOnline(Registry& registry);

}  // namespace engine
