#pragma once

#include "engine/physics3d/Collision.h"
#include "engine/puppet/Muscle.h"
#include "engine/scene/Layers.h"

namespace engine {

class Puppet;

struct MuscleHit {
    int muscleIndex;
    float unPin;
    Vec3 force;
    Vec3 position;
};

struct MuscleCollision {
    int muscleIndex;
    const Collision& collision;
    bool isStay;
};

/// Decides, through its puppet's muscle states, how firmly the puppet follows its animation. A puppet finds its
/// behaviours below its parent object; one of them is enabled at a time, and only that one gets the updates.
class PuppetBehaviour : public Component {
public:
    Puppet& GetPuppet() const { return *_puppet; }

    /// While set, the puppet refuses to leave its active mode.
    bool forceActive = false;

protected:
    /// Puts the target root on the ground below it.
    virtual void GroundTarget(LayerMask layers);

private:
    friend class Puppet;

    virtual void OnInitiate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// The ragdoll is back from being disabled or frozen.
    virtual void OnReactivate() {}

    virtual void OnPhysicsStep(float /*deltaTime*/) {}
    virtual void OnAfterAnimation(float /*deltaTime*/) {}
    /// The last chance in a frame to change the target before the muscles read it.
    virtual void OnReadBehaviour(float /*deltaTime*/) {}
    virtual void OnMuscleHitBehaviour(const MuscleHit& /*hit*/) {}
    virtual void OnMuscleCollisionBehaviour(const MuscleCollision& /*collision*/) {}

    virtual void KillStart() {}
    virtual void KillEnd() {}
    virtual void Resurrect() {}
    virtual void OnTeleport(const Quat& /*deltaRotation*/, const Vec3& /*deltaPosition*/, const Vec3& /*pivot*/,
                            bool /*moveToTarget*/) {}

    virtual void OnMuscleAdded(Muscle& /*muscle*/) {}
    virtual void OnMuscleRemoved(Muscle& /*muscle*/) {}
    virtual void OnMuscleDisconnected(Muscle& /*muscle*/) {}
    virtual void OnMuscleReconnected(Muscle& /*muscle*/) {}

    Ref<Puppet> _puppet;
};

}  // namespace engine
