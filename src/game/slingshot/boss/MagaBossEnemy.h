#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/async/Task.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/core/Prelude.h"

namespace game {

class RazirEvidadisLevelControllerBoss;

/// Moves the boss: it taunts, walks to the slingshot in a set time and smashes it, unless it loses its legs first.
class MagaBossEnemy : public Component {
public:
    static void Describe(Fields<MagaBossEnemy>& fields);

    /// It sinks to the ground and walks no more.
    void Drop();

    Event<> ReachedDestinationEvent;

private:
    void OnValidate() override;
    void Start() override;
    void Update() override;

    Task<> TauntThenWalk();
    float WalkClipSpeed() const;
    float DistanceLeft() const { return std::abs(_destination->Position().x - _rb->Position().x); }
    void Walk();
    void ReachedDestination();

    Ref<RazirEvidadisLevelControllerBoss> _levelController;
    float _unitsPerStep = 5.0f;  // of the walk cycle, at scale 1
    Ref<Transform> _destination;
    float _timeInSecondsToGetToDestination = 1.0f;
    Ref<Rigidbody2D> _rb;  // carries the rig that the ragdoll is pinned to
    Ref<BoxCollider2D> _collider;
    Ref<AnimationPlayer> _animationPlayer;
    const AnimationClip* _destroyClip = nullptr;
    const AnimationClip* _tauntClip = nullptr;
    const AnimationClip* _walkClip = nullptr;
    const AnimationClip* _idleClip = nullptr;

    ClipTransition _tauntClipTransition;
    ClipTransition _walkClipTransition;
    Vec2 _startPos;
    float _timeElapsed = 0.0f;
    bool _dropped = false;
    bool _reachedDestination = false;
    bool _canWalk = false;
};

}  // namespace game
