#include "engine/particles/ParticlePhysics.h"

#include "engine/physics3d/Physics3D.h"

namespace engine {
namespace {

/// An effect made by a contact may start a little inside the ground, where a ray would miss it.
constexpr float kGroundProbeLift = 0.3f;
constexpr float kGroundProbeLength = 30.0f;
/// A trace that ended right on a surface would miss it, and so would the next, which starts there.
constexpr float kTraceOverlap = 0.001f;

}  // namespace

Vec2 ParticleGravity() {
    return XY(Physics3D::Gravity());
}

std::optional<float> GroundHeightBelow(const Vec2& point, LayerMask layers) {
    const auto hit = Physics3D::Raycast(WithZ(point) + kUp * kGroundProbeLift, -kUp, kGroundProbeLength, layers);
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

std::optional<ParticleHit> TraceParticle(const Vec2& from, const Vec2& to, LayerMask layers) {
    if (IsNearZero(to - from)) return std::nullopt;
    for (const RaycastHit& hit :
         Physics3D::RaycastAll(WithZ(from), WithZ(to - from), glm::distance(from, to) + kTraceOverlap, layers)) {
        if (!hit.collider->IsTrigger()) return ParticleHit{hit.GetTransform().GetGameObject(), {hit.point, hit.normal}};
    }
    return std::nullopt;
}

}  // namespace engine
