#pragma once

#include <optional>

#include "engine/particles/ParticleListeners.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

// What particles ask of the 3D physics.
namespace engine {

struct ParticleHit {
    Ref<GameObject> object;
    ParticleCollisionEvent event;
};

Vec2 ParticleGravity();

/// The top of the nearest collider of those layers under that point, if there is one.
std::optional<float> GroundHeightBelow(const Vec2& point, LayerMask layers);

/// The first solid collider of those layers on the way; the object is its body's, if it has one.
std::optional<ParticleHit> TraceParticle(const Vec2& from, const Vec2& to, LayerMask layers);

}  // namespace engine
