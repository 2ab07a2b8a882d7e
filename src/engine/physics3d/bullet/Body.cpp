/*
 * Ties a body's transform to its Bullet counterpart. Outside writes to the transform raise a flag
 * and ask the world for a sync, which moves the Bullet body and rebuilds a stale shape. Around a
 * step, BeginStep turns a destination into velocity, EndStep reads the result back into _pose, and
 * Show writes that pose, or a blend with the previous one, to the transform. _pose is the pose of
 * the object's origin, while Bullet holds the centre of mass, so conversions go through _center.
 * _shown holds what was last written, which tells outside moves from the body's own.
 */
#include "engine/physics3d/bullet/Body.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <limits>

#include "engine/base/Arena.h"
#include "engine/physics3d/bullet/Link.h"
#include "engine/physics3d/bullet/World.h"

namespace engine::bullet {
namespace {

void* TakeMemory(size_t size, int alignment) {
    return Arena::TakeTagged(size, static_cast<size_t>(alignment));
}

// Bullet's bodies, shapes, pairs and contacts are walked over at every step, so they live in the arena too. This is
// set before Bullet allocates anything and kept for the whole run, so memory always goes back to where it came from.
[[maybe_unused]] const bool kBulletUsesArena = (btAlignedAllocSetCustomAligned(TakeMemory, Arena::GiveTagged), true);

constexpr float kSleepSpinPerSpeed = 3.0f;  // a typical body's rim is a third of a unit from its centre

btEmptyShape& NoShape() {
    static btEmptyShape shape;
    return shape;
}

/// 1 for each of three axes that is free, starting at the flag for x.
btVector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints firstAxis) {
    // Relies on the flags for y and z being the next two bits after the one for x.
    const auto isFree = [&](unsigned axis) {
        return (static_cast<unsigned>(constraints) & (static_cast<unsigned>(firstAxis) << axis)) == 0 ? 1.0f : 0.0f;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

/// Mass is spread by area, since depth means nothing in the plane.
float AreaOf(const Fixture& fixture) {
    const Vec3 extents = fixture.Size().Extents();
    // The floor keeps the total area above 0 for the divisions in WeighSolids, even with a flat
    // collider.
    return std::max(extents.x * extents.y, 1e-6f);
}

// The diagonal of the inertia about `center`, along the body's axes. The squared columns of the
// rotation carry the shape's own inertia over, and the arm adds the parallel axis term: an arm of
// (3, 4, 0) adds 25 - (9, 16, 0) = (16, 9, 25).
Vec3 InertiaPerMass(const Fixture& fixture, const Vec3& center) {
    btVector3 own;
    fixture.Shape().calculateLocalInertia(1.0f, own);
    const glm::mat3 turn = glm::mat3_cast(fixture.Offset().rotation);
    const Vec3 arm = fixture.Offset().position - center;
    return turn[0] * turn[0] * own.x() + turn[1] * turn[1] * own.y() + turn[2] * turn[2] * own.z() + SqrLength(arm) -
           arm * arm;
}

// Comparing squares leaves the square root to vectors over the limit: (6, 8, 0) limited to 5
// becomes (3, 4, 0).
btVector3 Limited(const btVector3& v, float limit) {
    return v.length2() > limit * limit ? v * (limit / v.length()) : v;
}

}  // namespace

Body::Body(Rigidbody& owner) : btRigidBody(1.0f, nullptr, &NoShape()), _owner(owner) {
    // Points at the vector itself, so it stays right as solids come and go.
    setUserPointer(&_solids);
    setFlags(BT_DISABLE_WORLD_GRAVITY);  // also turns off the gyroscopic force, which is idle in the plane
}

void Body::Enter(World& world) {
    // Comes first because ApplySettings and InvalidateShape read it.
    _world = &world;
    _shown = TransformPose();
    Place(_shown);
    ApplySettings();
    world.Add(*this);
    _owner.GetTransform().AddObserver(*this);
    InvalidateShape();
    for (const Collider* collider : _owner.GetComponentsInChildren<Collider>()) Fixture::Of(*collider).Invalidate();
}

// The loops end because Disconnect and Detach are relied on to take the last entry off its list.
// They run while the world is still set.
void Body::Leave() {
    while (!_links.empty()) _links.back()->Disconnect();
    while (!_solids.empty()) _solids.back()->Detach();
    while (!_triggers.empty()) _triggers.back()->Detach();
    _owner.GetTransform().RemoveObserver(*this);
    std::exchange(_world, nullptr)->Remove(*this);
    _destination.reset();
    _transformAhead = _transformBehind = false;
}

void Body::Add(Fixture& fixture) {
    if (fixture.IsTrigger()) return _triggers.push_back(&fixture);
    // Sorting by id makes the slots, and so the order of a compound's children, independent of the
    // order in which colliders were attached.
    _solids.insert(std::ranges::upper_bound(_solids, fixture.Id(), {}, &Fixture::Id), &fixture);
    InvalidateShape();
}

void Body::Remove(Fixture& fixture) {
    std::erase(_triggers, &fixture);
    if (std::erase(_solids, &fixture) > 0) InvalidateShape();
}

void Body::Add(Link& link) {
    _links.push_back(&link);
    // A joint can change what PassesThrough answers, so the pairs must be found again, and
    // BuildShape also places the joint's frames.
    InvalidateShape();
}

void Body::Remove(Link& link) {
    std::erase(_links, &link);
    InvalidateShape();
}

bool Body::PassesThrough(const Body& other) const {
    return &other == this || std::ranges::any_of(_links, [&](const Link* link) {
        return link->OtherEnd(*this) == &other && !link->LetsBodiesCollide();
    });
}

void Body::ApplySettings() {
    ReadSpeedLimits();
    const btVector3 turns = FreeAxes(_owner._constraints, RigidbodyConstraints::FreezeRotationX);
    const float mass = IsDynamic() ? _owner._mass : 0.0f;
    btVector3 inertia = ToBullet(_inertiaPerMass) * mass * _owner._inertiaScale;
    // Bullet takes an inertia of 0 for an infinite one. Without it the solver expects frozen axes to give way.
    if (turns.x() + turns.y() == 0.0f) inertia *= turns;

    setMassProps(mass, inertia);
    // Must follow setMassProps, which marks a body of mass 0 as static. Overwriting the flags
    // leaves a kinematic body purely kinematic.
    setCollisionFlags(CF_CUSTOM_MATERIAL_CALLBACK | (IsDynamic() ? 0 : CF_KINEMATIC_OBJECT));
    setLinearFactor(FreeAxes(_owner._constraints, RigidbodyConstraints::FreezePositionX));
    setAngularFactor(turns);
    updateInertiaTensor();

    const float moving = IsDynamic() ? 1.0f : 0.0f;
    setLinearVelocity(getLinearVelocity() * getLinearFactor() * moving);
    setAngularVelocity(getAngularVelocity() * turns * moving);
    // Bullet keeps (1 - damping)^t of the speed after t seconds, so this yields exp(-drag * t). A
    // drag of 2 gives a damping of about 0.865 and leaves 13.5% after one second.
    setDamping(1.0f - std::exp(-_owner._drag), 1.0f - std::exp(-_owner._angularDrag));
    // Reads the threshold as kinetic energy per mass, v * v / 2: 0.005 gives a speed of 0.1 and a
    // spin of 0.3.
    const float sleepSpeed = std::sqrt(2.0f * _owner._sleepThreshold);
    setSleepingThresholds(sleepSpeed, sleepSpeed * kSleepSpinPerSpeed);
    if (_world != nullptr) setGravity(_world->Dynamics().getGravity() * _owner._gravityScale);

    // Forced, because the plain setter would not replace the DISABLE_DEACTIVATION that BeginStep
    // sets. A kinematic body sleeps until it has a destination.
    forceActivationState(IsDynamic() ? ACTIVE_TAG : ISLAND_SLEEPING);
    setDeactivationTime(0.0f);
    if (IsDynamic()) {
        _destination.reset();
    } else {
        _previous = _pose;
        clearForces();
    }
}

void Body::InvalidateShape() {
    _shapeStale = true;
    // The pieces may be freed before the next sync.
    setCollisionShape(&NoShape());
    if (_world == nullptr) return;
    _world->WakeAround(*this);
    _world->RequestSync(*this);
}

bool Body::Sync() {
    bool teleported = false;
    if (std::exchange(_transformAhead, false)) {
        const Pose written = TransformPose();
        // Compared with what was shown, not with _pose, since the transform may hold a blend of
        // two poses. Writing that same blend back is no move.
        teleported = !written.IsNear(_shown);
        if (teleported) {
            _shown = written;
            _transformBehind = false;
            Place(written);
        }
    }
    // Comes after the move, because BuildShape puts the new centre of mass where _pose says.
    if (std::exchange(_shapeStale, false)) BuildShape();
    return teleported;
}

void Body::BuildShape() {
    // Sets _center, from which the slot poses below are measured.
    WeighSolids();
    _safeDepth = std::numeric_limits<float>::max();
    for (const Fixture* solid : _solids) _safeDepth = std::min(_safeDepth, solid->SafeDepth());
    for (int slot = 0; Fixture * solid : _solids) {
        solid->SetSlot(slot++, Pose{solid->Offset().position - _center, solid->Offset().rotation}.ToTransform());
    }

    // InvalidateShape has already switched Bullet to the empty shape, so nothing uses the old
    // compound now.
    _compound.reset();
    // A lone solid that sits unturned on the centre of mass needs no compound around it.
    if (_solids.size() == 1 && _solids[0]->Offset().IsNear({_center, {}})) {
        setCollisionShape(&_solids[0]->Shape());
    } else if (!_solids.empty()) {
        _compound = std::make_unique<btCompoundShape>(false);
        for (const Fixture* solid : _solids) _compound->addChildShape(solid->SlotPose(), &solid->Shape());
        setCollisionShape(_compound.get());
    }

    // The centre may have moved within the body. Placing it anew keeps the object's origin still,
    // and ApplySettings then works out the inertia for that pose.
    setCenterOfMassTransform(AtCenterOfMass(_pose));
    ApplySettings();
    for (Link* link : _links) link->PlaceFrames();
    // Bullet makes a new proxy here, which sends the body's pairs through the broadphase filter
    // again.
    _world->Dynamics().refreshBroadphaseProxy(this);
    LayerMask layers;
    for (const Fixture* solid : _solids) layers = layers | solid->Layer();
    NoteLayers(*this, layers);
    _world->WakeAround(*this);
}

// The centre is the mean of the solids' positions weighted by area: areas 1 at x = 0 and 3 at x =
// 4 give x = 3. It must be known before the inertia, whose arms start from it.
void Body::WeighSolids() {
    float area = 0.0f;
    Vec3 moment;
    for (const Fixture* solid : _solids) {
        area += AreaOf(*solid);
        moment += solid->Offset().position * AreaOf(*solid);
    }
    if (_owner._centerOfMass) {
        _center = *_owner._centerOfMass * _owner.GetTransform().WorldScale();
    } else if (!_solids.empty()) {
        _center = moment / area;
    }
    if (_solids.empty()) return;

    _inertiaPerMass = {};
    for (const Fixture* solid : _solids) _inertiaPerMass += InertiaPerMass(*solid, _center) * (AreaOf(*solid) / area);
}

bool Body::OnTransformChanged(const Transform& source) {
    const bool isAbove = &source != &_owner.GetTransform();
    if (_world->IsShowingPoses()) {
        if (!isAbove) return false;
        // A body above has moved. A dynamic one stays where it is: the world shows it again further on, deeper bodies
        // coming later. A kinematic one rides along.
        if (IsDynamic() || _transformBehind) {
            _transformBehind = true;
            return true;
        }
    }
    // Stays true while all changes since the last sync came from teleports above. One other write
    // clears it until then, as _transformAhead is set by that time.
    _onlyCarried = isAbove && _world->IsTeleporting() && (_onlyCarried || !_transformAhead);
    _transformAhead = true;
    _world->RequestSync(*this);
    return false;
}

Pose Body::TransformPose() const {
    return {_owner.GetTransform().Position(), _owner.GetTransform().Rotation()};
}

btTransform Body::AtCenterOfMass(const Pose& pose) const {
    return Pose{pose.position + pose.rotation * _center, pose.rotation}.ToTransform();
}

Pose Body::GetPose() const {
    if (_world == nullptr) return TransformPose();
    if (!_transformAhead || _onlyCarried) return _pose;
    const Pose written = TransformPose();
    // A transform that still holds the shown pose was not really moved, so the physics pose
    // counts.
    return written.IsNear(_shown) ? _pose : written;
}

void Body::Teleport(const Pose& pose) {
    Transform& transform = _owner.GetTransform();
    if (_world == nullptr) return transform.SetPose(pose.position, pose.rotation);

    _world->WhileTeleporting([&] { transform.SetPose(pose.position, pose.rotation); });
    // With _pose at x = 2 and a blend shown at 1.5, a teleport to 1.5 would otherwise look like no
    // change to Sync.
    _shown = _pose;  // so that any other pose counts as a move, even the one that was on show
    _transformBehind = false;
    _destination.reset();
}

void Body::Shift(const btVector3& offset) {
    // Place also sets _previous, so Show does not blend across the shift.
    Place({_pose.position + FromBullet(offset * getLinearFactor()), _pose.rotation});
    _transformBehind = true;
}

void Body::Place(const Pose& pose) {
    _pose = _previous = pose;
    setCenterOfMassTransform(AtCenterOfMass(pose));
    for (Link* link : _links) link->Unload();
    activate();
    // A stale shape needs no note, since BuildShape renews the proxy anyway.
    if (_solids.empty() || _shapeStale) return;
    _world->NoteMoved(*this);
}

Pose& Body::Destination() {
    // Starts from the current pose, so a caller that sets just the position keeps the rotation.
    if (!_destination) _destination = GetPose();
    return *_destination;
}

void Body::BeginStep(float length) {
    _previous = _pose;
    if (_destination) {
        btVector3 linear;
        btVector3 angular;
        // The velocity that covers the way in one step: 0.5 units in 0.02 seconds makes 25 per
        // second. Contacts thus meet a moving body, not one that jumps.
        btTransformUtil::calculateVelocity(getWorldTransform(), AtCenterOfMass(*_destination), length, linear, angular);
        setLinearVelocity(linear);
        setAngularVelocity(angular);
        forceActivationState(DISABLE_DEACTIVATION);
        for (Link* link : _links) link->WakeBodies();
    }
    // Taken after the velocity above is set, so that ContactReporter sees a kinematic body's
    // motion too.
    _velocityBeforeStep = getLinearVelocity();
}

void Body::ReadSpeedLimits() {
    _maxSpeed = _owner._maxVelocity;
    _maxSpin = _owner._maxAngularVelocity;
}

void Body::LimitSpeed() {
    // Limiting a kinematic body would make it fall short of its destination.
    if (!isActive() || isKinematicObject()) return;
    setLinearVelocity(Limited(getLinearVelocity(), _maxSpeed));
    setAngularVelocity(Limited(getAngularVelocity(), _maxSpin));
}

void Body::EndStep() {
    if (_destination) {
        Place(*std::exchange(_destination, std::nullopt));
        // Clears the velocity made up for the step and puts the body back to sleep, which Place
        // has just woken.
        ApplySettings();
        _transformBehind = true;
    } else if (IsDynamic() && isActive()) {
        _pose.rotation = FromBullet(getOrientation());
        // Undoes AtCenterOfMass and needs the new rotation first. With a centre of (1, 0, 0), a
        // quarter turn about z and Bullet at (5, 5, 0), the origin is (5, 4, 0).
        _pose.position = FromBullet(getCenterOfMassPosition()) - _pose.rotation * _center;
        _transformBehind = true;
    }
}

void Body::Show(float fraction) {
    const bool between = fraction < 1.0f && _previous != _pose;
    if (!between && !_transformBehind) return;
    _shown = between ? Pose{Lerp(_previous.position, _pose.position, fraction),
                            Lerp(_previous.rotation, _pose.rotation, fraction)}
                     : _pose;
    _owner.GetTransform().SetPose(_shown.position, _shown.rotation);
    // A blend still differs from _pose, so a later Show has to write again even if no step comes
    // between.
    _transformBehind = between;
}

}  // namespace engine::bullet
