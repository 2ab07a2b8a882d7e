/*
 * Adds the camera component types to the given registry in a single call.
 */
#include "engine/camera/Registration.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Confiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterCamera(Registry& registry) {
    registry.Components<Camera, Confiner2D, VirtualCamera>();
}

}  // namespace engine
