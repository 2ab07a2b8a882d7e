/*
 * Checks the current attack's volumes on each frame while the hit window is open. StartMeleeCheck
 * picks the attack from the table, Update tries its volumes in order, and the first blow that
 * lands closes the window. A frame without a hit leaves it open for the next one.
 */
#include "game/characters/attacks/MeleeSystem.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/entities/SpawnableEntity.h"
#include "game/weapons/hits/Blow.h"

namespace game {

void MeleeData::Describe(Fields<MeleeData>& fields) {
    fields.Setting("colliders", &MeleeData::Colliders);
    fields.Setting("hitDamageAmount", &MeleeData::HitDamageAmount, Range::AtLeast(0.0));
}

void MeleeSystem::Describe(Fields<MeleeSystem>& fields) {
    fields.Setting("hitLayers", &MeleeSystem::_hitLayers);
    fields.Setting("meleeDataDict", &MeleeSystem::_meleeDataDict);
    fields.State("isUsingMelee", &MeleeSystem::IsUsingMelee);
    fields.Operation("StartMeleeCheck", &MeleeSystem::StartMeleeCheck);
    fields.Operation("EndMeleeCheck", &MeleeSystem::EndMeleeCheck);
}

void MeleeSystem::Start() {
    _spawnableEntity = GetComponent<SpawnableEntity>();
}

void MeleeSystem::Update() {
    if (!IsUsingMelee()) return;
    // The reference leads into the table, so it outlasts a reset of _currentMeleeData.
    const MeleeData& attack = *_currentMeleeData;
    const auto lands = [&](const Ref<Collider>& volume) {
        return volume && StrikeWith(*volume, attack.HitDamageAmount);
    };
    // The search stops at the first volume that lands, so two fists in one frame do not both
    // strike.
    if (std::ranges::any_of(attack.Colliders, lands)) EndMeleeCheck();
}

bool MeleeSystem::StrikeWith(Collider& volume, float damage) const {
    // A fist that has come off hurts nobody.
    if (_spawnableEntity != volume.GetComponentInParent<SpawnableEntity>()) return false;

    const Blow blow(*this, volume, damage);
    return std::ranges::any_of(OverlapVolume(volume, _hitLayers),
                               [&](Collider* collider) { return blow.StrikeVeskoHealth(*collider); });
}

}  // namespace game
