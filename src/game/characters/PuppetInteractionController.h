#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "game/entities/EntityInteractionController.h"
#include "game/ragdoll3d/SoldierPuppetController.h"

namespace game {

/// What item actions do to any active ragdoll. Frozen, its bodies are kinematic, its clip is held, and it neither
/// falls nor gets up.
class PuppetInteractionController : public EntityInteractionController {
public:
    static void Describe(Fields<PuppetInteractionController>& fields);

    // For content; each is refused while the character is frozen.

    /// The character goes limp.
    void DisablePinning();
    void SetCanGetUp(bool canGetUp);
    /// Makes the main body kinematic and, with `noCollider`, switches the main collider off.
    void TrySetKinematic(bool noCollider);
    /// Gives the main body and the main collider back to the physics.
    void TrySetNonKinematic(bool noCollider);

protected:
    void OnValidate() override;
    void Awake() override;
    void Freeze() override;
    void UnFreeze() override;
    void DragFrozen() override;

    /// After the target root has turned round: a ragdoll that does not follow it by itself is turned too.
    void TurnHipsUnlessPinned();

    Ref<AnimationPlayer> _animationPlayer;  // the first one on or below this object unless set
    Ref<BehaviourCustomPuppet> _behaviorPuppet;
    Ref<Puppet> _puppet;

private:
    bool IsBalanced() const;
};

}  // namespace game
