#pragma once

#include "game/characters/attacks/AttackVolumes.h"

namespace game {

/// The volumes, the pace and the damage of one lasting attack.
struct TriggerData {
    static void Describe(Fields<TriggerData>& fields);

    std::vector<Ref<Collider>> Triggers;
    float DamageCooldown = 0.0f;  // seconds between two ticks
    float HitDamageAmount = 0.0f;
};

/// Keeps hurting everything in the character's damage volumes, tick by tick, while it is on.
class TriggerDamageSystem : public Component {
public:
    static void Describe(Fields<TriggerDamageSystem>& fields);

    /// The first tick comes in the next frame update. An unknown id switches the system off.
    void StartTriggerCheck(const std::string& meleeID);
    void EndTriggerCheck() { _currentTriggerData = nullptr; }
    bool IsCheckingTrigger() const { return _currentTriggerData != nullptr && !_currentTriggerData->Triggers.empty(); }

private:
    void Update() override;

    void HurtAllIn(Collider& volume, float damage) const;

    LayerMask _hitLayers;
    AttackTable<TriggerData> _triggerDataDict;
    float _timeSinceLastTick = 0.0f;
    const TriggerData* _currentTriggerData = nullptr;  // in the table; null while off
};

}  // namespace game
