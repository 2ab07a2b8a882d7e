#pragma once

#include "game/characters/CharacterEntity.h"
#include "game/ragdoll3d/SoldierPuppetController.h"

namespace game {

/// An active ragdoll that fights with its own body. Its puppet stands still while it is being placed.
class VevorarEntity : public CharacterEntity {
public:
    SoldierPuppetController& PuppetController() const { return *_puppetController; }

    void SetGhostMode(bool active) override;

private:
    void OnValidate() override;
    void Awake() override;

    Ref<SoldierPuppetController> _puppetController;
};

}  // namespace game
