#include "engine/online/Registration.h"

#include "engine/content/Registry.h"
#include "engine/online/AdsService.h"
#include "engine/online/Interstitial.h"
#include "engine/online/StoreLink.h"

namespace engine {

void RegisterOnline(Registry& registry) {
    registry.Components<AdsService, Interstitial>();
    registry.Assets<StoreLink>();
    // The shipped remote values are fetched at run time, like any others.
    registry.Media("remote", [](const std::filesystem::path& /*folder*/, Library& /*library*/) {});
}

}  // namespace engine
