/*
 * Sweeps a box along a path that is fixed when the wave starts, and pushes what it meets. A tween
 * lengthens the sweep from zero to _maxCastDist, and Update then repeats it at full length while
 * _continueCasting is set. The two flags link these phases: the tween's end copies _startedNewCast
 * into _continueCasting, so a stop during the growth keeps the second phase from beginning.
 */
#include "game/characters/attacks/ForceAwayAndUnpin.h"

#include "engine/async/Tween.h"
#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/characters/attacks/AttackVolumes.h"
#include "game/entities/SpawnableEntity.h"

namespace game {

void ForceAwayAndUnpin::Describe(Fields<ForceAwayAndUnpin>& fields) {
    fields.Setting("triggerableLayers", &ForceAwayAndUnpin::_triggerableLayers);
    fields.Setting("colliderTrigger", &ForceAwayAndUnpin::_colliderTrigger);
    fields.Setting("knockbackForce", &ForceAwayAndUnpin::_knockbackForce);
    fields.Setting("maxCastDist", &ForceAwayAndUnpin::_maxCastDist, Range::AtLeast(0.0));
    fields.State("continueCasting", &ForceAwayAndUnpin::_continueCasting);
    fields.Operation("GrowToFullSizeOverTime", &ForceAwayAndUnpin::GrowToFullSizeOverTime);
    fields.Operation("StopCasting", &ForceAwayAndUnpin::StopCasting);
}

void ForceAwayAndUnpin::GrowToFullSizeOverTime(float time) {
    const Transform& box = _colliderTrigger->GetTransform();
    _startedNewCast = true;
    // The start is the box's local centre times -0.5: a centre at 2 on the right axis gives -1, on
    // the other side of the transform's origin.
    _castOrigin = box.TransformPoint(_colliderTrigger->Center() * -0.5f);
    _castRotation = box.Rotation();
    _castHalfExtents = _colliderTrigger->WorldShape().core;
    _castDirection = box.Right();

    Tween::Play(*this).Then(time, Between(0.0f, _maxCastDist, [this](float length) { Sweep(length); })).Call([this] {
        _continueCasting = _startedNewCast;
    });
}

void ForceAwayAndUnpin::StopCasting() {
    _continueCasting = false;
    _startedNewCast = false;
}

void ForceAwayAndUnpin::OnValidate() {
    // The wave reads the collider without a check, so content that lacks it is refused here.
    if (!_colliderTrigger) throw ContentError("a shock wave needs its colliderTrigger");
}

void ForceAwayAndUnpin::Start() {
    _mySpawnableEntity = GetComponentInParent<SpawnableEntity>();
}

void ForceAwayAndUnpin::Update() {
    if (_continueCasting) Sweep(_maxCastDist);
}

void ForceAwayAndUnpin::Sweep(float length) const {
    // Frames go on while the game is paused, and their impulses would pile up.
    if (Time::Delta() <= 0.0f) return;

    // The push follows the collider's right axis as it is now, while the path keeps the direction
    // from the start of the wave.
    const Vec3 impulse = _colliderTrigger->GetTransform().Right() * _knockbackForce;
    for (const RaycastHit& hit : Physics3D::BoxCastAll(_castOrigin, _castHalfExtents, _castDirection, _castRotation,
                                                       length, _triggerableLayers)) {
        // The wave spares colliders of the entity that sends it out.
        if (_mySpawnableEntity && _mySpawnableEntity == hit.collider->GetComponentInParent<SpawnableEntity>()) continue;
        // This comes before the rigidbody check, so a collider without a body can still make its
        // ragdoll go limp.
        UnpinRagdollOf(hit.collider->GetGameObject());
        if (!hit.rigidbody) continue;

        // A body that is inside the box from the start has no point of impact.
        const Vec3 point = IsNearZero(hit.point) ? hit.rigidbody->WorldCenterOfMass() : hit.point;
        hit.rigidbody->AddForceAtPosition(impulse, point, ForceMode::Impulse);
    }
}

}  // namespace game
