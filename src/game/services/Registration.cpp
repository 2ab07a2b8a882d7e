/*
 * Makes the ad and analytics components, the two legacy ones included, known to the engine's
 * registry; a component type missing from the list is not registered here.
 */
#include "game/services/Registration.h"

#include "engine/content/Registry.h"
#include "game/services/AdScreen.h"
#include "game/services/AdsVideoPlayer.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SandboxAdBreakController.h"
#include "game/services/legacy/AdShow.h"
#include "game/services/legacy/AdsManager.h"

namespace game {

void RegisterServices(engine::Registry& registry) {
    registry.Components<AnalyticsManager, AdScreen, AdsVideoPlayer, SandboxAdBreakController, AdsManager, AdShow>();
}

}  // namespace game
