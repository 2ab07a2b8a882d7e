#pragma once

#include "engine/inject/Contracts.h"
#include "game/core/Prelude.h"

namespace game {

class CameraController;
class RazirEvidadisConfiguration;
class RazirEvidadisPopupManager;

/// The binding set of the slingshot scene.
class RazirEvidadisTestInstaller : public Installer {
public:
    static void Describe(Fields<RazirEvidadisTestInstaller>& fields);

    void InstallBindings(Container& container) override;

private:
    void OnValidate() override;

    Ref<CameraController> _cameraController;
    const RazirEvidadisConfiguration* _razirEvidadisConfiguration = nullptr;
    Ref<RazirEvidadisPopupManager> _popupManager;
};

/// A binding set for the mode that binds nothing.
class RazirEvidadisInstaller : public Installer {
public:
    void InstallBindings(Container& /*container*/) override {}
};

}  // namespace game
