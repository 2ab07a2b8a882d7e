#pragma once

#include "game/entities/EntityInteractionController.h"

namespace game {

class VeskoPlayHealth;

/// The player's actions on a tank. Hull and barrel flip together, and a wreck can only be deleted.
class TankEntityInteraction : public EntityInteractionController {
public:
    static void Describe(Fields<TankEntityInteraction>& fields);

private:
    void OnValidate() override;
    void Start() override;
    void Flip() override { FlipBodies(GetComponentsInChildren<Rigidbody>(), *_rotateAround); }

    void BecomeWreck();

    Ref<VeskoPlayHealth> _health;
    Ref<Transform> _rotateAround;  // the pivot of a frozen flip
};

}  // namespace game
