#pragma once

#include "game/entities/EntityInteractionController.h"

namespace game {

/// Aims a dragged gun at a second finger, and fires it for as long as that finger is down.
class RotateGun : public Component {
public:
    static void Describe(Fields<RotateGun>& fields);

    /// For every frame of a drag.
    void OnDrag();
    void DragEnd() { StopFiring(); }

private:
    void Awake() override;

    void StartFiring();
    /// Leaves a gun alone that the player activated with its button.
    void StopFiring();
    void AimAt(const Vec2& point) const;

    Ref<SpawnableEntity> _entity;
    Ref<EntityInteractionController> _interactionController;
    bool _twoFingersTriggeredShoot = false;
};

}  // namespace game
