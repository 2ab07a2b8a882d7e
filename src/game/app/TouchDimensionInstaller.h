#pragma once

#include "engine/inject/Contracts.h"
#include "game/core/Prelude.h"

namespace game {

/// Says whether the scene's touchable objects have 3D or 2D colliders.
class TouchDimensionInstaller : public Installer {
public:
    static void Describe(Fields<TouchDimensionInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    bool _is3D = true;
};

}  // namespace game
