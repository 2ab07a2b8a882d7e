#pragma once

#include "game/characters/animals/ChickenAnimationController.h"
#include "game/characters/animals/WalkingAnimalController.h"

namespace game {

/// Walks straight ahead while activated. It feels for the ground at its physical transform, so that lies at its feet.
class ChickenController : public WalkingAnimalController {
public:
    static void Describe(Fields<ChickenController>& fields);

    void OnActivate();
    void OnDeactivate();

private:
    void OnValidate() override;
    void Update() override { CheckIsGrounded(); }
    void FixedUpdate() override { TryMove(); }

    void CheckIsGrounded();
    void TryMove();

    Vec2 _forceOffset;  // from the physical transform to the point that is pushed, in world axes
    Ref<ChickenAnimationController> _animationController;
};

}  // namespace game
