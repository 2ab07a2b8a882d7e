#pragma once

#include "engine/physics3d/Rigidbody.h"
#include "game/core/Prelude.h"

namespace game {

/// Drives a body along x toward a goal. It moves only while something calls `Move`.
class RBMoveToTarget : public Component {
public:
    static void Describe(Fields<RBMoveToTarget>& fields);

    void SetLocation(const Vec2& target, float speed);
    /// The goal gives way to stay `keepDistance` short of any obstacle on the way.
    void SetLocation(const Vec2& target, float speed, LayerMask obstacles, float keepDistance);
    void Move();
    /// Called when a movement ends. The goal and the body's velocity stay as they are.
    void Reset() {}

    Rigidbody& RB() const { return *_myRB; }
    float StopDistance() const { return _stopDistance; }
    const Vec2& TargetLocation() const { return _targetLocation; }
    bool MovingTowardsTarget() const { return _movingTowardsTarget; }
    bool ReachedDestination() const { return _reachedDestination; }

private:
    void OnValidate() override;
    void KeepClearOfObstacles(const Vec3& position);

    Ref<Rigidbody> _myRB;
    float _stopDistance = 0.5f;  // the body slows down within twice this

    float _keepDistance = 0.0f;
    Vec2 _targetLocation;
    bool _movingTowardsTarget = false;
    bool _checkForCollisions = false;
    LayerMask _obstaclesLayer;
    float _speed = 0.0f;
    bool _reachedDestination = false;
};

}  // namespace game
