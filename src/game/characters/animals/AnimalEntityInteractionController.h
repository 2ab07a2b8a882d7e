#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "game/entities/EntityInteractionController.h"

namespace game {

/// Item actions on an animal: freezing also holds its clip.
class AnimalEntityInteractionController : public EntityInteractionController {
public:
    static void Describe(Fields<AnimalEntityInteractionController>& fields);

protected:
    void OnValidate() override;
    void Freeze() override;
    void UnFreeze() override;
    void Flip() override;

private:
    Ref<AnimationPlayer> _animationPlayer;
    Ref<Transform> _physicalTransform;
};

}  // namespace game
