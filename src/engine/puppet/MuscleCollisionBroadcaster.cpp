/*
 * Hands a body's contacts and hits to its puppet, tagged with the index of the muscle. Once the
 * puppet is null, both are dropped without a word.
 */
#include "engine/puppet/MuscleCollisionBroadcaster.h"

#include "engine/puppet/Puppet.h"

namespace engine {

void MuscleCollisionBroadcaster::Assign(Puppet* puppet, int muscleIndex) {
    _puppet = puppet;
    _muscleIndex = muscleIndex;
}

void MuscleCollisionBroadcaster::Hit(float unPin, const Vec3& force, const Vec3& position) const {
    if (_puppet) _puppet->Report(MuscleHit{_muscleIndex, unPin, force, position});
}

void MuscleCollisionBroadcaster::Broadcast(const Collision& collision, bool isStay) const {
    if (_puppet) _puppet->Report(MuscleCollision{_muscleIndex, collision, isStay});
}

}  // namespace engine
