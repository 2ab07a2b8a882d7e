/*
 * Binds the scene's camera, level configuration and popup manager, then has the container make the
 * game mode controller from them. Making that controller is what starts play, because its
 * constructor chain copies the camera and builds the current level.
 */
#include "game/slingshot/flow/RazirEvidadisTestInstaller.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/TouchManager.h"
#include "game/effects/IParticlesManager.h"
#include "game/slingshot/CameraController.h"
#include "game/slingshot/flow/RazirEvidadisGameModeController.h"
#include "game/slingshot/flow/RazirEvidadisPopupManager.h"

namespace game {

void RazirEvidadisTestInstaller::Describe(Fields<RazirEvidadisTestInstaller>& fields) {
    fields.Setting("cameraController", &RazirEvidadisTestInstaller::_cameraController);
    fields.Setting("razirEvidadisConfiguration", &RazirEvidadisTestInstaller::_razirEvidadisConfiguration);
    fields.Setting("popupManager", &RazirEvidadisTestInstaller::_popupManager);
}

void RazirEvidadisTestInstaller::OnValidate() {
    if (!_cameraController || _razirEvidadisConfiguration == nullptr || !_popupManager) {
        throw ContentError(
            "the slingshot's bindings need its \"cameraController\", \"razirEvidadisConfiguration\" and "
            "\"popupManager\"");
    }
}

void RazirEvidadisTestInstaller::InstallBindings(Container& container) {
    container.Bind<CameraController>().ToObject(_cameraController).AtOnce();
    container.Bind<const RazirEvidadisConfiguration>().ToAsset(_razirEvidadisConfiguration);
    container.Bind<RazirEvidadisPopupManager>().ToObject(_popupManager);
    // The types after the first are the constructor's arguments and must keep its order.
    // TouchManager and IParticlesManager are not bound in this method, so the container has to get
    // them elsewhere. AtOnce matters because no other binding here asks for the controller.
    container.Bind<RazirEvidadisGameModeController>()
        .ToNew<RazirEvidadisGameModeController, const RazirEvidadisConfiguration, TouchManager, CameraController,
               IParticlesManager, RazirEvidadisPopupManager>()
        .AtOnce();
}

}  // namespace game
