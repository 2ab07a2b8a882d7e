/*
 * Binds a new touch dimension manager, built from the bound touch manager and the 3D flag. The
 * flag is true unless the content sets it, and the touch manager comes from InputsInstaller.
 */
#include "game/app/TouchDimensionInstaller.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/TouchDimensionManager.h"

namespace game {

void TouchDimensionInstaller::Describe(Fields<TouchDimensionInstaller>& fields) {
    fields.Setting("is3D", &TouchDimensionInstaller::_is3D);
}

void TouchDimensionInstaller::InstallBindings(Container& container) {
    container.Bind<TouchDimensionManager>().ToNew<TouchDimensionManager, TouchManager>(_is3D).AtOnce();
}

}  // namespace game
