#pragma once

#include "engine/ai/trees/Parameter.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "game/battle/nodes/movement/MoveAction.h"
#include "game/core/Prelude.h"

namespace game {

/// Walks to a random distance from an object, on the soldier's own side of it, and plays the walk that suits the way.
class MoveInRangeFromObject : public MoveAction {
public:
    static void Describe(Fields<MoveInRangeFromObject>& fields);
    MoveInRangeFromObject() : MoveAction(3.5f) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    bool FacesAnotherKindOfMelee() const;
    void ChooseGoal() const;
    void PlayWalk(bool towardRight) const;

    Parameter<float> _minRange = 1.0f;
    Parameter<float> _maxRange = 1.0f;
    Parameter<Ref<Transform>> _objectToStayFrom;
    Parameter<LayerMask> _possibleObstacles;
    Parameter<LayerMask> _enemyLayer;
    bool _updateGoalPos = false;         // draws a new goal on every tick
    bool _ignoreIfNearestMelee = false;  // stands its ground against a differently armed melee fighter
    Parameter<bool> _isFlipped;
    Parameter<Ref<AnimationPlayer>> _animationPlayerComponent;
    Parameter<ClipTransition> _forwardInputClip;
    Parameter<ClipTransition> _backInputClip;
};

}  // namespace game
