/*
 * Declares the call that registers the drawing components and sprite loading.
 */
#pragma once

namespace engine {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace engine
