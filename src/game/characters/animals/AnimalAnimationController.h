#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "game/core/Prelude.h"

namespace game {

/// An animal's clips. Playing one returns its state, or null when the animal has no such clip.
class AnimalAnimationController : public Component {
public:
    static void Describe(Fields<AnimalAnimationController>& fields);

    AnimationState* PlayIdleAnimation() { return Play(_idleAnimation); }
    AnimationState* PlayMoveAnimation() { return Play(_moveAnimation); }

protected:
    void OnValidate() override;

    AnimationState* Play(const ClipTransition& transition) { return _animationPlayer->Play(transition); }
    bool HasMoveAnimation() const { return static_cast<bool>(_moveAnimation); }

private:
    Ref<AnimationPlayer> _animationPlayer;  // the first one on or below this object unless set
    ClipTransition _idleAnimation;
    ClipTransition _moveAnimation;
};

}  // namespace game
