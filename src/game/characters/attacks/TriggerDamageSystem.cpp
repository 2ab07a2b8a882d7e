/*
 * Deals damage in ticks while an attack is switched on. StartTriggerCheck selects the attack and
 * fills the timer, and Update either lets the timer run or resets it and hurts what is in the
 * volumes. Unlike MeleeSystem it does not stop at the first victim.
 */
#include "game/characters/attacks/TriggerDamageSystem.h"

#include "engine/content/Fields.h"
#include "game/weapons/explosions/VeskoExplosion.h"
#include "game/weapons/hits/Blow.h"
#include "game/weapons/hits/IBodyPart.h"

namespace game {

void TriggerData::Describe(Fields<TriggerData>& fields) {
    fields.Setting("triggers", &TriggerData::Triggers);
    fields.Setting("damageCooldown", &TriggerData::DamageCooldown, Range::AtLeast(0.0));
    fields.Setting("hitDamageAmount", &TriggerData::HitDamageAmount, Range::AtLeast(0.0));
}

void TriggerDamageSystem::Describe(Fields<TriggerDamageSystem>& fields) {
    fields.Setting("hitLayers", &TriggerDamageSystem::_hitLayers);
    fields.Setting("triggerDataDict", &TriggerDamageSystem::_triggerDataDict);
    fields.State("isCheckingTrigger", &TriggerDamageSystem::IsCheckingTrigger);
    fields.Operation("StartTriggerCheck", &TriggerDamageSystem::StartTriggerCheck);
    fields.Operation("EndTriggerCheck", &TriggerDamageSystem::EndTriggerCheck);
}

void TriggerDamageSystem::StartTriggerCheck(const std::string& meleeID) {
    _currentTriggerData = FindAttack(_triggerDataDict, meleeID);
    // A full timer makes the next Update tick at once instead of waiting out a cooldown first.
    if (IsCheckingTrigger()) _timeSinceLastTick = _currentTriggerData->DamageCooldown;
}

void TriggerDamageSystem::Update() {
    if (!IsCheckingTrigger()) return;
    const TriggerData& attack = *_currentTriggerData;
    // The frame that fills the timer does not tick itself. With a cooldown of 0.5 and frames of
    // 0.25 seconds, two frames fill it and the third ticks; a cooldown of 0 ticks on every frame.
    if (_timeSinceLastTick < attack.DamageCooldown) {
        _timeSinceLastTick += Time::Delta();
        return;
    }
    _timeSinceLastTick = 0.0f;
    for (const Ref<Collider>& volume : attack.Triggers) {
        // The check is repeated for each volume because the damage just dealt may have led to
        // EndTriggerCheck.
        if (volume && IsCheckingTrigger()) HurtAllIn(*volume, attack.HitDamageAmount);
    }
}

void TriggerDamageSystem::HurtAllIn(Collider& volume, float damage) const {
    const Blow blow(*this, volume, damage);
    // The loop goes by collider, so a victim with several colliders in the volume is handled once
    // for each.
    for (Collider* collider : OverlapVolume(volume, _hitLayers)) {
        if (auto* part = collider->GetComponent<IBodyPart>()) blow.Wound(*part, *collider, false);
        VeskoExplosion::DetonateIfSensitive(collider->GetGameObject());
        blow.StrikeVeskoHealth(*collider);
    }
}

}  // namespace game
