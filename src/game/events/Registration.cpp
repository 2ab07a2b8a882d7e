/*
 * Enters the event assets and components in the engine's registry by type.
 */
#include "game/events/Registration.h"

#include "engine/content/Registry.h"
#include "game/events/BreathingScaleAnimation.h"
#include "game/events/EventUIDataSO.h"
#include "game/events/EventsInstaller.h"
#include "game/events/OpenSceneEvent.h"
#include "game/events/menu/EventBigPreviewPopup.h"
#include "game/events/menu/EventsPanelUIController.h"
#include "game/events/menu/OtherModesEventsPreviewer.h"

namespace game {

void RegisterEvents(engine::Registry& registry) {
    // EventSO cannot be created itself because its StartEvent is pure virtual; its settings come
    // in through the Base call in OpenSceneEvent's Describe.
    registry.Assets<OpenSceneEvent, EventUIDataSO>();
    registry.Components<BreathingScaleAnimation, EventsInstaller, EventsMenuUIController, EventsPanelUIController,
                        OtherModesEventsPreviewer, EventCardUIController, EventBigPreviewPopup>();
}

}  // namespace game
