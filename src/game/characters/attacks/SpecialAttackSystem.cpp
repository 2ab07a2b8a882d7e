/*
 * Plays the particles of a chosen attack and turns their reported hits into damage and pushes.
 * StartSpecialAttack looks up the attack and subscribes to its hit callback, which then calls
 * OnSpecialAttackCollide for each report until StopSpecialAttack unsubscribes. The handler reads
 * its amounts from _currentSpecialAttack, so the attack started last decides what a hit does.
 */
#include "game/characters/attacks/SpecialAttackSystem.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/health/VeskoPlayHealth.h"
#include "game/weapons/explosions/VeskoExplosion.h"
#include "game/weapons/hits/IBodyPart.h"

namespace game {

void SpecialAttackData::Describe(Fields<SpecialAttackData>& fields) {
    fields.Setting("specialAttackParticles", &SpecialAttackData::SpecialAttackParticles);
    fields.Setting("specialAttackHitCallback", &SpecialAttackData::SpecialAttackHitCallback);
    fields.Setting("hitDamageAmount", &SpecialAttackData::HitDamageAmount, Range::AtLeast(0.0));
    fields.Setting("hitForce", &SpecialAttackData::HitForce);
    fields.Setting("unpinRagdolls", &SpecialAttackData::UnpinRagdolls);
}

void SpecialAttackSystem::Describe(Fields<SpecialAttackSystem>& fields) {
    fields.Setting("specialAttackDict", &SpecialAttackSystem::_specialAttackDict);
    fields.Operation("StartSpecialAttack", &SpecialAttackSystem::StartSpecialAttack);
    fields.Operation("StopSpecialAttack", &SpecialAttackSystem::StopSpecialAttack);
}

void SpecialAttackSystem::OnValidate() {
    for (const auto& [id, attack] : _specialAttackDict) {
        // StartSpecialAttack uses the callback unchecked once there are particles; an attack
        // without particles needs none.
        if (attack.SpecialAttackParticles && !attack.SpecialAttackHitCallback) {
            throw ContentError("the attack " + id + " needs its specialAttackHitCallback");
        }
    }
}

void SpecialAttackSystem::StartSpecialAttack(const std::string& attackID) {
    _currentSpecialAttack = FindAttack(_specialAttackDict, attackID);
    if (_currentSpecialAttack == nullptr || !_currentSpecialAttack->SpecialAttackParticles) return;
    _currentSpecialAttack->SpecialAttackParticles->Play();

    // One stop has to undo any number of starts.
    auto& hits = _currentSpecialAttack->SpecialAttackHitCallback->CollisionCallback;
    hits.RemoveAll(this);
    hits.Add(this, &SpecialAttackSystem::OnSpecialAttackCollide);
}

void SpecialAttackSystem::StopSpecialAttack() {
    if (_currentSpecialAttack == nullptr) return;
    // Either reference may be empty here, since an attack without particles can still be the
    // current one.
    if (const auto& particles = _currentSpecialAttack->SpecialAttackParticles) particles->Stop();
    // Reports that come later no longer reach the system, even from particles that are still
    // flying.
    if (const auto& hits = _currentSpecialAttack->SpecialAttackHitCallback) hits->CollisionCallback.RemoveAll(this);
}

void SpecialAttackSystem::OnSpecialAttackCollide(GameObject& other, const Vec3& point, const Vec3& normal) const {
    if (_currentSpecialAttack == nullptr) return;
    // The amounts count for each report, not for each second: a damage of 2 over 30 reports adds
    // up to 60.
    const SpecialAttackData& attack = *_currentSpecialAttack;

    if (auto* part = other.GetComponent<IBodyPart>()) part->BodyPartHitByLaser(attack.HitDamageAmount, point, normal);
    // This does not exclude the body part above: an object that is a part and also sits below a
    // health component passes the damage to both.
    if (auto* health = other.GetComponentInParent<VeskoPlayHealth>()) {
        health->DamageFromLaser(attack.HitDamageAmount, point, normal, other.GetTransform());
    }
    VeskoExplosion::DetonateIfSensitive(other);
    // The ragdoll is unpinned before the push, so the impulse meets a body that is already limp.
    if (attack.UnpinRagdolls) UnpinRagdollOf(other);
    if (auto* body = other.GetComponentInParent<Rigidbody>()) {
        body->AddForceAtPosition(GetTransform().Right() * attack.HitForce, point, ForceMode::Impulse);
    }
}

}  // namespace game
