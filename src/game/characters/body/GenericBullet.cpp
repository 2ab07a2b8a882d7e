/*
 * Flies a bullet by raycast: each Update looks along the stretch it is about to cover and either
 * moves on or ends the bullet in Hit. Hit wounds a body part or leaves a ricochet, pushes the
 * rigidbody if there is one, and removes the bullet. Whoever spawns a bullet has to limit its
 * life, since one that meets nothing flies on.
 */
#include "game/characters/body/GenericBullet.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/characters/body/BodyPart.h"

namespace game {
namespace {

constexpr float kBloodSeconds = 2.0f;
constexpr float kRicochetSeconds = 1.0f;

/// Sticks a copy of `mark` onto what was hit.
GameObject& LeaveMark(const TemplateOf<>& mark, const RaycastHit& hit, float seconds) {
    // Parented to the collider's transform, the mark follows a limb or crate that moves.
    GameObject& copy = Instantiate(mark, {.position = hit.point, .parent = &hit.collider->GetTransform()});
    Destroy(copy, seconds);
    return copy;
}

}  // namespace

void GenericBullet::Describe(Fields<GenericBullet>& fields) {
    fields.Setting("speed", &GenericBullet::_speed, Range::AtLeast(0.0));
    fields.Setting("force", &GenericBullet::_force);
    fields.Setting("pfbExp", &GenericBullet::_pfbExp);
    fields.Setting("pfbBlood", &GenericBullet::_pfbBlood);
    fields.Setting("pfbRic", &GenericBullet::_pfbRic);
}

void GenericBullet::OnValidate() {
    if (!_pfbBlood || !_pfbRic) throw ContentError("a bullet needs its pfbBlood and its pfbRic");
}

void GenericBullet::Awake() {
    _layers = Scene::Layers().FindMask("Default").value() | Scene::Layers().FindMask("Char").value();
}

void GenericBullet::Update() {
    Transform& transform = GetTransform();
    const float distance = _speed * Time::Delta();
    // The ray is as long as this frame's step, 0.5 at speed 30 and a delta of 1/60, so a thin
    // collider between two positions is not skipped.
    if (const auto hit = Physics3D::Raycast(transform.Position(), transform.Right(), distance, _layers)) {
        Hit(*hit);
    } else {
        transform.SetPosition(transform.Position() + transform.Right() * distance);
    }
}

void GenericBullet::Hit(const RaycastHit& hit) {
    if (auto* part = hit.collider->GetComponent<BodyPart>()) {
        part->TakeBulletWound();
        GameObject& blood = LeaveMark(_pfbBlood, hit, kBloodSeconds);
        blood.GetTransform().SetRotation(LookRotation(blood.GetTransform().Up(), hit.normal));
        blood.SetActive(true);
    } else {
        GameObject& ricochet = LeaveMark(_pfbRic, hit, kRicochetSeconds);
        ricochet.GetTransform().SetRotation(FromToRotation(ricochet.GetTransform().Up(), hit.normal));
        ricochet.SetActive(true);
    }
    if (hit.rigidbody)
        hit.rigidbody->AddForceAtPosition(GetTransform().Right() * _force, hit.point, ForceMode::Impulse);

    GetGameObject().SetActive(false);
    Destroy(GetGameObject());
    // Made at the hit point and without a parent, since the bullet itself still stands where this
    // frame began and is on its way out.
    if (_pfbExp) Instantiate(_pfbExp, {.position = hit.point, .rotation = Quat()}).SetActive(true);
}

}  // namespace game
