#include "engine/particles/ParticlePhysics.h"

namespace engine {

Vec2 ParticleGravity() {
    return {0.0f, -9.81f};
}

std::optional<float> GroundHeightBelow(const Vec2& /*point*/, LayerMask /*layers*/) {
    return std::nullopt;
}

std::optional<ParticleHit> TraceParticle(const Vec2& /*from*/, const Vec2& /*to*/, LayerMask /*layers*/) {
    return std::nullopt;
}

}  // namespace engine
