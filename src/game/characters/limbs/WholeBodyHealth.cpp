/*
 * Handles the hits, death and dismemberment of a whole ragdoll body. Bullet and melee hits draw
 * blood where they struck and then go to the family's health as typed damage. A death runs the
 * family's own `Kill` first and then lays out the corpse. A severed limb is entered in
 * `_dismemberedParts` before its joint is cut and its object changes layer, and that list also
 * keeps it from being severed twice. The entity is fetched in `Awake`, so hits, deaths and
 * detachments must come after it.
 */
#include "game/characters/limbs/WholeBodyHealth.h"

#include <string>

#include "engine/content/Fields.h"
#include "game/characters/Blood.h"
#include "game/characters/limbs/LimbHealth.h"
#include "game/characters/limbs/SoldierPartType.h"
#include "game/effects/RandomParticleConfiguration.h"
#include "game/health/Health.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/ragdoll3d/RagdollDestruction.h"
#include "game/ragdoll3d/SoldierPuppetController.h"
#include "game/weapons/HeldWeaponManager.h"

namespace game {
namespace {

// Shared by the body and its weapon, so that both leave the scene together.
constexpr float kCorpseSeconds = 4.0f;

// The held weapon gets a timed destruction of its own, as the body's may not cover it. The slot
// and the weapon may be missing, but the puppet controller is required.
void LayOutCorpse(SpawnableEntity& entity) {
    const auto* slot = entity.GetComponent<HeldWeaponManager>();
    if (slot != nullptr && slot->CurrentWeapon() != nullptr) {
        Destroy(slot->CurrentWeapon()->GetGameObject(), kCorpseSeconds);
    }
    entity.RequireComponent<SoldierPuppetController>().GetPuppet().Kill();

    // Destruction is only scheduled here. The lines after it take the body out of play until then,
    // by switching off its collider and the entity and making its rigidbody, if it has one,
    // kinematic.
    Destroy(entity.GetGameObject(), kCorpseSeconds);
    entity.GetCollider().SetEnabled(false);
    if (Rigidbody* body = entity.GetRB()) body->SetKinematic(true);
    entity.SetEnabled(false);
}

}  // namespace

template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::Describe(Fields<WholeBodyHealth>& fields) {
    fields.template Base<Family>();
    fields.Setting("ragdollDestruction", &WholeBodyHealth::_ragdollDestruction);
    fields.Setting("randomParticleConfiguration", &WholeBodyHealth::_randomParticleConfiguration);
    fields.State("dismemberedParts", &WholeBodyHealth::_dismemberedParts);
}

template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::DamageFromBullet(float damage, const Vec3& hitSpot, const IBullet& bullet,
                                                         Collider& hitCol) {
    // Blood is drawn whatever the damage amounts to, turned along the bullet's flight and attached
    // to the collider that was hit, which may be a limb's.
    SpawnRandomBlood(hitSpot, bullet.FlightRotation(), hitCol.GetTransform());
    this->Damage(damage, DamageType::Bullet);
}

template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::DamageFromMelee(float damage, Transform& meleeObject, const Vec3& hitSpot,
                                                        Collider& hitCol) {
    SpawnRandomBlood(hitSpot, meleeObject.Rotation(), hitCol.GetTransform());
    this->Damage(damage, DamageType::Melee);
}

template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::Kill(DamageType damageType) {
    // Keeps a second kill from laying out the corpse again. The test has to precede the family's
    // `Kill`, which is what makes the body dead.
    if (this->IsDead()) return;
    Family::Kill(damageType);
    LayOutCorpse(*_entity);
}

template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::SpawnRandomBlood(const Vec3& pos, const Quat& rotation,
                                                         Transform& parent) const {
    // Without particles no blood is chosen either, so that the draw is not spent.
    if (_randomParticleConfiguration == nullptr || _entity->GetParticlesManager() == nullptr) return;
    SpawnBloodEffect(*_entity, _randomParticleConfiguration->GetRandomParticleName(), pos, rotation, parent);
}

template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::DetachPart(const Limb* partHealth) {
    // These three checks run before anything changes, so a limb that they reject leaves the list
    // and the ragdoll as they were.
    if (partHealth == nullptr) throw InvalidOperation("Part Health should never be null");
    if (HasLost(partHealth->Part())) throw InvalidOperation("We should never get here, part cant detach twice.");
    if (partHealth->MuscleConfigJoint() == nullptr) throw InvalidOperation("MuscleConfigJoint should never be null");

    // Recorded before the loss rules run, so that an override of `ApplyLossRules` already gets
    // true from `HasLost` for this limb.
    _dismemberedParts.push_back(partHealth->Part());
    ApplyLossRules();
    _ragdollDestruction->DetachMuscle(*partHealth->MuscleConfigJoint());
    MoveToDetachedLayer(*partHealth);
}

template <class Family, class Identity>
bool WholeBodyHealth<Family, Identity>::HasLost(const Identity& part) const {
    return std::ranges::find(_dismemberedParts, part) != _dismemberedParts.end();
}

template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::OnValidate() {
    Family::OnValidate();
    if (!_ragdollDestruction) throw ContentError("a whole body's health needs its ragdollDestruction");
}

template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::Awake() {
    Family::Awake();
    _entity = this->template GetComponent<SpawnableEntity>();
}

// The limb still overlaps the body that it came from, so it must go on passing through it.
template <class Family, class Identity>
void WholeBodyHealth<Family, Identity>::MoveToDetachedLayer(const Limb& limb) const {
    GameObject& object = limb.GetGameObject();
    if (auto* collider = object.GetComponent<Collider>()) {
        // The limb's own layer is read before `SetLayer` replaces it, so the mask holds the layer
        // that the limb is leaving. With the body on layer 8 and the limb on 9, both 8 and 9 are
        // excluded.
        collider->SetExcludedLayers(LayerMask::Of(_entity->GetCollider().Layer()) | LayerMask::Of(object.Layer()));
    }
    const std::optional<int> layer = Scene::Layers().Find(limb.DetachedLayerName());
    if (!layer) throw InvalidOperation("DetachedLayerName " + limb.DetachedLayerName() + " does not exist");
    object.SetLayer(*layer);
}

// The template's bodies are in a source file, so each pairing in use must be instantiated here, or
// code that uses it fails to link.
template class WholeBodyHealth<Health, SoldierPartType>;
template class WholeBodyHealth<VeskoPlayHealth, SoldierPartType>;
template class WholeBodyHealth<VeskoPlayHealth, std::string>;

}  // namespace game
