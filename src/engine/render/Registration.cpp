#include "engine/render/Registration.h"

#include "engine/content/Registry.h"

namespace engine {

void RegisterRender(Registry& registry) {
    registry.Media("art", [](const std::filesystem::path& /*folder*/, Library& /*library*/) {});
}

}  // namespace engine
