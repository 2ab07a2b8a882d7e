#pragma once

#include "engine/inject/Contracts.h"
#include "engine/input/PlayerInput.h"
#include "game/core/Prelude.h"

namespace game {

/// Binds the services that every scene with touch input needs.
class InputsInstaller : public Installer {
public:
    static void Describe(Fields<InputsInstaller>& fields);
    void InstallBindings(Container& container) override;

private:
    void OnValidate() override;

    Ref<PlayerInput> _playerInput;
};

}  // namespace game
