#pragma once

#include "engine/content/Fields.h"
#include "game/characters/animals/AnimalAnimationController.h"

namespace game {

/// The octopus's clips: it also jumps and lands.
class OctopusAnimationController : public AnimalAnimationController {
public:
    static void Describe(Fields<OctopusAnimationController>& fields) {
        fields.Base<AnimalAnimationController>();
        fields.Setting("jumpAnimation", &OctopusAnimationController::_jumpAnimation);
        fields.Setting("landAnimation", &OctopusAnimationController::_landAnimation);
    }

    AnimationState* PlayJumpAnimation() { return Play(_jumpAnimation); }
    AnimationState* PlayLandAnimation() { return Play(_landAnimation); }

private:
    // The octopus's states wait for the ends of these two.
    void OnValidate() override {
        AnimalAnimationController::OnValidate();
        if (!HasMoveAnimation() || !_landAnimation) throw ContentError("an octopus needs its move and land clips");
    }

    ClipTransition _jumpAnimation;
    ClipTransition _landAnimation;
};

}  // namespace game
