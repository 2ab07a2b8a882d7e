/*
 * Turns collisions on the boss's ragdoll into damage, and takes limbs off as their health runs
 * out. A hit travels from MuscleHit to HurtPartWithSpecialChecks, which charges the boss's total
 * health and then a leg pool or the part's own health; an exhausted one leads to DetachPart and on
 * to CutLoose. Beside this, a routine moves the weak spot among the parts still listed as
 * connected, until death or the boss's arrival cancels it. Death goes straight to CutLoose, so the
 * record of dismembered parts stays as it was.
 */
#include "game/slingshot/boss/RazirEvidadiBossHealth.h"

#include <algorithm>

#include "engine/async/Routines.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics2d/Collider2D.h"
#include "game/slingshot/boss/MagaBossEnemy.h"

namespace game {
namespace {

using Bone = CharacterBoneType;

// In the order in which they come off.
constexpr std::array kFrontLeg{Bone::FrontFoot, Bone::FrontLegLower, Bone::FrontLegUpper};
constexpr std::array kBackLeg{Bone::BackFoot, Bone::BackLegLower, Bone::BackLegUpper};

}  // namespace

void RazirEvidadiBossHealth::Describe(Fields<RazirEvidadiBossHealth>& fields) {
    fields.Base<Health>();
    fields.Setting("damagePerHit", &RazirEvidadiBossHealth::_damagePerHit, Range::AtLeast(0));
    fields.Setting("criticalMultiplier", &RazirEvidadiBossHealth::_criticalMultiplier, Range::AtLeast(0));
    fields.Setting("criticalFlashColor", &RazirEvidadiBossHealth::_criticalFlashColor);
    fields.Setting("magaBossEnemy", &RazirEvidadiBossHealth::_magaBossEnemy);
    fields.Setting("playerMask", &RazirEvidadiBossHealth::_playerMask);
    fields.Setting("ragdoll", &RazirEvidadiBossHealth::_ragdoll);
    fields.Setting("bossParts", &RazirEvidadiBossHealth::_bossParts);
    fields.Setting("frontLegHealth", &RazirEvidadiBossHealth::_frontLegHealth);
    fields.Setting("backLegHealth", &RazirEvidadiBossHealth::_backLegHealth);
    fields.State("criticalPart", &RazirEvidadiBossHealth::_criticalPart);
}

void RazirEvidadiBossHealth::OnValidate() {
    Health::OnValidate();
    if (!_ragdoll || !_magaBossEnemy) {
        throw ContentError("the boss's health needs its \"ragdoll\" and \"magaBossEnemy\"");
    }
    for (const Muscle2D& muscle : _ragdoll->Muscles()) {
        // Detaching looks muscles up by bone type, so a second muscle of the same type could not
        // be reached. It fails this comparison, and the content is rejected.
        if (_ragdoll->FindMuscle(muscle.BoneType()) != &muscle) {
            throw ContentError("the boss has more than one " + NameOf(muscle.BoneType()));
        }
    }
}

void RazirEvidadiBossHealth::Awake() {
    _ragdoll->OnMuscleHit.Add(this, &RazirEvidadiBossHealth::MuscleHit);
    OnDeathEvent.Add(this, &RazirEvidadiBossHealth::Death);
    for (const auto& [bone, part] : _bossParts) _megaBossConnectedPartsList.push_back(part);
    StartRoutine(*this, PickCriticalParts(_criticalPicker.Token()));
    _magaBossEnemy->ReachedDestinationEvent.Add(this, &RazirEvidadiBossHealth::ReachedDest);
}

void RazirEvidadiBossHealth::OnDestroy() {
    if (_magaBossEnemy) _magaBossEnemy->ReachedDestinationEvent.RemoveAll(this);
    if (_ragdoll) _ragdoll->OnMuscleHit.RemoveAll(this);
}

void RazirEvidadiBossHealth::MuscleHit(Muscle2D& muscle, const Collision2D& collision) {
    const auto part = _bossParts.find(muscle.BoneType());
    if (!_playerMask.Contains(collision.collider->Layer()) || part == _bossParts.end()) return;
    // Hit comes first because the part has no muscle before its first hit, and
    // HurtPartWithSpecialChecks dereferences part.Muscle().
    part->second->Hit(*_ragdoll, muscle);
    HurtPartWithSpecialChecks(*part->second);
}

// Torso and pelvis hits cost only the boss's total health; those two parts are not shot off.
void RazirEvidadiBossHealth::HurtPartWithSpecialChecks(MegaBossPart& part) {
    const Bone bone = part.Muscle()->BoneType();
    // With the default settings a plain hit costs 100 and a critical one 300. The same figure is
    // taken from the boss and from a leg's pool, while the head and arm pieces keep their own
    // count in HurtAndShouldDestroy.
    const float damage = part.IsCritical() ? _damagePerHit * _criticalMultiplier : _damagePerHit;
    Damage(damage, DamageType::Regular);
    if (std::ranges::count(kFrontLeg, bone) > 0) {
        HurtLeg(_frontLegHealth, damage, kFrontLeg);
    } else if (std::ranges::count(kBackLeg, bone) > 0) {
        HurtLeg(_backLegHealth, damage, kBackLeg);
    } else if (bone != Bone::Torso && bone != Bone::Pelvis && part.HurtAndShouldDestroy()) {
        DetachWithForearm(bone);
    }
}

// The pool is the member itself, passed by reference, so hits on foot, shin and thigh add up. From
// 500, two critical hits of 300 leave 200 and then -100, and the whole leg comes off; five plain
// hits of 100 end at exactly 0 and do the same.
void RazirEvidadiBossHealth::HurtLeg(float& pool, float damage, std::span<const Bone> leg) {
    pool -= damage;
    if (pool > 0.0f) return;
    for (const Bone bone : leg) DetachIfPresent(bone);
}

// Losing an upper arm takes the lower arm with it, as a separate piece that raises its own
// OnPartLost.
void RazirEvidadiBossHealth::DetachWithForearm(Bone bone) {
    if (bone == Bone::FrontArmUpper) DetachIfPresent(Bone::FrontArmLower);
    if (bone == Bone::BackArmUpper) DetachIfPresent(Bone::BackArmLower);
    DetachIfPresent(bone);
}

void RazirEvidadiBossHealth::DetachIfPresent(Bone bone) {
    Muscle2D* muscle = _ragdoll->FindMuscle(bone);
    // A forearm may be gone before its upper arm is; skipping it here keeps DetachPart from
    // throwing.
    if (muscle != nullptr && muscle->IsConnected()) DetachPart(*muscle);
}

void RazirEvidadiBossHealth::DetachPart(Muscle2D& muscle) {
    const Bone bone = muscle.BoneType();
    if (!_dismemberedParts.insert(bone).second) {
        throw InvalidOperation("We should never get here, part cant detach twice. Trying to detach " + NameOf(bone));
    }
    CutLoose(muscle);
    // One lost piece counts as a lost leg, since HurtLeg removes the pieces together. The bone is
    // already recorded above, so the first piece of the second leg is enough; the condition stays
    // true for later pieces too, so Drop can be called more than once.
    if (HasLostPartOf(kFrontLeg) && HasLostPartOf(kBackLeg)) _magaBossEnemy->Drop();
    if (_bossParts.contains(bone)) std::erase(_megaBossConnectedPartsList, _bossParts.at(bone));
}

// Without colliders the limb takes no more hits.
void RazirEvidadiBossHealth::CutLoose(Muscle2D& muscle) {
    muscle.DisconnectMuscle();
    for (Collider2D* collider : muscle.Body().GetComponentsInChildren<Collider2D>()) {
        // The search may also return colliders that belong to another body further down the
        // hierarchy; those must stay on.
        if (collider->AttachedRigidbody() == &muscle.Body()) collider->SetEnabled(false);
    }
    if (_bossParts.contains(muscle.BoneType())) OnPartLost.Raise(*_bossParts.at(muscle.BoneType()), muscle.Body());
}

bool RazirEvidadiBossHealth::HasLostPartOf(std::span<const Bone> leg) const {
    return std::ranges::any_of(leg, [this](Bone bone) { return _dismemberedParts.contains(bone); });
}

Task<> RazirEvidadiBossHealth::PickCriticalParts(CancellationToken token) {
    while (true) {
        // The wait comes before the pick, so the boss starts without a weak spot. The loop has no
        // exit of its own: Death and ReachedDest stop it through the token.
        co_await Delay(kCriticalInterval, token);
        const auto& parts = _megaBossConnectedPartsList;
        // Random::Index needs a non-empty range, so a pick is skipped once no part is left.
        if (!parts.empty()) SetCriticalPart(parts[Random::Index(parts.size())].Get());
    }
}

void RazirEvidadiBossHealth::SetCriticalPart(MegaBossPart* part) {
    // The same part can be drawn twice running; returning here leaves its flashing undisturbed.
    if (_criticalPart == part) return;
    if (_criticalPart) _criticalPart->SetCritical(false, _criticalFlashColor);
    _criticalPart = part;
    if (_criticalPart) _criticalPart->SetCritical(true, _criticalFlashColor);
}

void RazirEvidadiBossHealth::Death() {
    _criticalPicker.Cancel();
    _ragdoll->TryKill();
    for (Muscle2D& muscle : _ragdoll->Muscles()) {
        // Pieces shot off earlier are passed over, so OnPartLost is not raised for them again.
        if (muscle.IsConnected()) CutLoose(muscle);
    }
    // What is left of it must not walk on and wreck the slingshot of a player who has won.
    _magaBossEnemy->SetEnabled(false);
}

void RazirEvidadiBossHealth::ReachedDest() {
    _criticalPicker.Cancel();
    // Without a weak spot, later hits count at the plain rate.
    SetCriticalPart(nullptr);
}

}  // namespace game
