#pragma once

#include "game/characters/attacks/AttackVolumes.h"

namespace game {

class SpawnableEntity;

/// The hit volumes and the damage of one melee attack.
struct MeleeData {
    static void Describe(Fields<MeleeData>& fields);

    std::vector<Ref<Collider>> Colliders;
    float HitDamageAmount = 0.0f;
};

/// Opens a hit window in which the first victim found in the character's hit volumes takes one blow.
class MeleeSystem : public Component {
public:
    static void Describe(Fields<MeleeSystem>& fields);

    /// An unknown id closes the window.
    void StartMeleeCheck(const std::string& meleeID) { _currentMeleeData = FindAttack(_meleeDataDict, meleeID); }
    void EndMeleeCheck() { _currentMeleeData = nullptr; }
    bool IsUsingMelee() const { return _currentMeleeData != nullptr && !_currentMeleeData->Colliders.empty(); }

private:
    void Start() override;
    void Update() override;

    bool StrikeWith(Collider& volume, float damage) const;

    LayerMask _hitLayers;
    AttackTable<MeleeData> _meleeDataDict;
    const MeleeData* _currentMeleeData = nullptr;  // in the table; null while the window is closed
    Ref<SpawnableEntity> _spawnableEntity;
};

}  // namespace game
