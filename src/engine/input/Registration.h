/*
 * Declares the function that registers the input types for content.
 */
#pragma once

namespace engine {

class Registry;

void RegisterInput(Registry& registry);

}  // namespace engine
