/*
 * Lists the sandbox's component types for the registry, in one call for the services and panels
 * and one for the camera and background. A new sandbox component has to be added here, together
 * with its header, before the registry can know it.
 */
#include "game/sandbox/Registration.h"

#include "engine/content/Registry.h"
#include "game/sandbox/PreparedSet.h"
#include "game/sandbox/SandboxGameModifiersUI.h"
#include "game/sandbox/SandboxInstaller.h"
#include "game/sandbox/SandboxUIController.h"
#include "game/sandbox/view/BackgroundChooser.h"
#include "game/sandbox/view/KeepCameraFollowInBounds.h"
#include "game/sandbox/view/LockCameraZ.h"
#include "game/sandbox/view/SandboxCameraController.h"
#include "game/sandbox/view/SandboxCameraController2Finger.h"

namespace game {

void RegisterSandbox(engine::Registry& registry) {
    registry.Components<PreparedSet, SandboxInstaller, SandboxUIController, SandboxGameModifiersUI>();
    registry.Components<SandboxCameraController, SandboxCameraController2Finger, KeepCameraFollowInBounds, LockCameraZ,
                        BackgroundChooser>();
}

}  // namespace game
