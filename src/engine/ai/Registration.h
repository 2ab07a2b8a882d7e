#pragma once

namespace engine {

class Registry;

void RegisterAi(Registry& registry);

}  // namespace engine
