#pragma once

#include "engine/base/Math.h"

namespace engine {

class GameObject;

/// For a component on a particle system's object.
class IParticleStopListener {
public:
    virtual ~IParticleStopListener() = default;

    /// The system and its child systems have stopped emitting, and their last particle is gone.
    virtual void OnParticleSystemStopped() = 0;
};

/// For a component on the object of a particle system that collides.
class IParticleCollisionListener {
public:
    virtual ~IParticleCollisionListener() = default;

    /// Once a frame for each object that was hit; `ParticleSystem::GetCollisionEvents` tells where.
    virtual void OnParticleCollision(GameObject& other) = 0;
};

struct ParticleCollisionEvent {
    Vec3 intersection;
    Vec3 normal;
};

}  // namespace engine
