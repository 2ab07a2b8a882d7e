#pragma once

#include "engine/physics3d/PhysicsListeners.h"
#include "engine/scene/Component.h"

namespace engine {

class Puppet;

/// Put on each of its bodies by a puppet: passes the body's contacts on to the puppet's behaviours.
class MuscleCollisionBroadcaster final : public Component, public ICollisionListener {
public:
    /// Null once the muscle has been removed.
    Puppet* GetPuppet() const { return _puppet.Get(); }
    int MuscleIndex() const { return _muscleIndex; }
    void Assign(Puppet* puppet, int muscleIndex);

    /// Unpins the muscle by that much and pushes it.
    void Hit(float unPin, const Vec3& force, const Vec3& position) const;

private:
    void OnCollisionEnter(const Collision& collision) override { Broadcast(collision, false); }
    void OnCollisionStay(const Collision& collision) override { Broadcast(collision, true); }
    void Broadcast(const Collision& collision, bool isStay) const;

    Ref<Puppet> _puppet;
    int _muscleIndex = -1;
};

}  // namespace engine
