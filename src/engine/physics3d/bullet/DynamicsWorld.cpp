#include "engine/physics3d/bullet/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <optional>

#include "engine/physics3d/bullet/Body.h"

namespace engine::bullet {
namespace {

const Fixture& FixtureOf(const btCollisionShape* shape) {
    return *static_cast<const Fixture*>(shape->getUserPointer());
}

/// No point of the body is faster.
float TopSpeedOf(const btRigidBody& body) {
    const btBroadphaseProxy& box = *body.getBroadphaseHandle();
    return body.getLinearVelocity().length() +
           body.getAngularVelocity().length() * box.m_aabbMax.distance(box.m_aabbMin);
}

bool PiecesCanTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // Where both bodies have several pieces, Bullet first asks about a piece and the whole of the other body.
    if (a->isCompound() || b->isCompound()) return true;
    return FixtureOf(a).CanTouch(FixtureOf(b));
}

/// Bullet keeps one material for a whole body; this gives a contact its two colliders' own, and notes which they are.
bool DescribeContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*part*/, int /*index*/,
                     const btCollisionObjectWrapper* b, int /*part*/, int /*index*/) {
    const Fixture& first = FixtureOf(a->getCollisionShape());
    const Fixture& second = FixtureOf(b->getCollisionShape());
    const PhysicsMaterial& one = first.GetCollider().Material();
    const PhysicsMaterial& other = second.GetCollider().Material();
    point.m_combinedFriction = std::sqrt(one.friction * other.friction);
    point.m_combinedRestitution = std::max(one.bounciness, other.bounciness);
    point.m_index0 = first.Slot();
    point.m_index1 = second.Slot();
    return true;
}

/// A sphere or capsule as the points within `radius` of the segment from `start` to `end`.
struct Rounded {
    btVector3 start;
    btVector3 end;
    float radius = 0.0f;
};

std::optional<Rounded> RoundedOf(const btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        return Rounded{pose.getOrigin(), pose.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
    }
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const btVector3 half = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        return Rounded{pose.getOrigin() - half, pose.getOrigin() + half, capsule.getRadius()};
    }
    return std::nullopt;
}

/// The squared distance between the closest points of two segments.
float SquaredDistance(const Rounded& one, const Rounded& other) {
    const btVector3 d1 = one.end - one.start;
    const btVector3 d2 = other.end - other.start;
    const btVector3 r = one.start - other.start;
    const float a = d1.length2();
    const float e = d2.length2();
    const float f = d2.dot(r);
    constexpr float kPoint = 1e-8f;
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kPoint && e <= kPoint) return r.length2();
    if (a <= kPoint) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = d1.dot(r);
        if (e <= kPoint) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = d1.dot(d2);
            const float denominator = a * e - b * b;
            s = denominator > kPoint ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return (one.start + d1 * s - (other.start + d2 * t)).length2();
}

/// True for two spheres or capsules too far apart for Bullet to keep even a contact that is merely close.
bool AreClearlyApart(const btCollisionObject& a, const btCollisionObject& b) {
    constexpr float kClearance = 0.05f;  // more than the distance at which Bullet drops a contact point
    const std::optional<Rounded> one = RoundedOf(a);
    if (!one) return false;
    const std::optional<Rounded> other = RoundedOf(b);
    if (!other) return false;
    const float reach = one->radius + other->radius + kClearance;
    return SquaredDistance(*one, *other) > reach * reach;
}

/// The broadphase pairs boxes that it has padded, and in a heap most of those pairs are apart. They are spared the
/// narrow phase, and their manifolds are freed so that neither the solver nor the contact reports walk over them.
void CollideIfNear(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    if (TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax) &&
        !AreClearlyApart(*static_cast<const btCollisionObject*>(a.m_clientObject),
                         *static_cast<const btCollisionObject*>(b.m_clientObject))) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
}

}  // namespace

DynamicsWorld::DynamicsWorld(btCollisionDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                             btConstraintSolver& solver, btCollisionConfiguration& configuration)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    dispatcher.setNearCallback(CollideIfNear);
    gContactAddedCallback = DescribeContact;
    gCompoundChildShapePairCallback = PiecesCanTouch;
    gCompoundCompoundChildShapePairCallback = PiecesCanTouch;
    gDeactivationTime = 1.0f;

    setGravity({0.0f, -9.81f, 0.0f});
    setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = getSolverInfo();
    info.m_linearSlop = 0.002f;
    info.m_splitImpulsePenetrationThreshold = -0.02f;  // deeper overlaps come apart without gaining speed
    info.m_restitutionVelocityThreshold = 1.0f;
}

void DynamicsWorld::integrateTransforms(btScalar length) {
    _islandShares.assign(getNumCollisionObjects(), 1.0f);
    _unseenMotion = 0.0f;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        const btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isActive()) _unseenMotion = std::max(_unseenMotion, TopSpeedOf(body) * length);
    }

    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        const auto& body = static_cast<const Body&>(*m_nonStaticRigidBodies[i]);
        if (!body.isActive() || body.isKinematicObject()) continue;
        float& share = _islandShares[body.getIslandTag()];
        for (const Fixture* piece : body.Solids()) share = std::min(share, FreeShare(*piece, length));
    }

    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (!body.isActive()) continue;
        btTransform next;
        body.predictIntegratedTransform(body.isKinematicObject() ? length : length * _islandShares[body.getIslandTag()],
                                        next);
        body.proceedToTransform(next);
    }
}

float DynamicsWorld::FreeShare(const Fixture& piece, float length) {
    const Vec3 extents = piece.Size().Extents();
    const float safeDepth = std::min(extents.x, extents.y);
    const btVector3 motion = piece.GetBody()->getLinearVelocity() * length;
    if (motion.length2() <= safeDepth * safeDepth) return 1.0f;

    float share = 1.0f;
    const PlacedShape moving = piece.Placed();
    ForEachFixtureIn(Box::Around(moving).Swept(motion), piece.Touches(),
                     [&](const Fixture& other, const PlacedShape& obstacle) {
                         if (other.IsTrigger() || !piece.CanTouch(other)) return;
                         const btVector3 relative =
                             other.GetBody() ? motion - other.GetBody()->getLinearVelocity() * length : motion;
                         if (relative.length2() <= safeDepth * safeDepth) return;
                         const std::optional<Impact> impact = Sweep(moving, relative, obstacle);
                         const float approach = impact ? -relative.dot(impact->normal) : 0.0f;
                         if (approach > safeDepth)
                             share = std::min(share, impact->fraction + 0.5f * safeDepth / approach);
                     });
    return share;
}

}  // namespace engine::bullet
