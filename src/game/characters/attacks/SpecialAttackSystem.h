#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/characters/attacks/AttackCollisionCallback.h"
#include "game/characters/attacks/AttackVolumes.h"

namespace game {

/// The particles of one special attack, and what their hits do.
struct SpecialAttackData {
    static void Describe(Fields<SpecialAttackData>& fields);

    Ref<ParticleSystem> SpecialAttackParticles;  // none leaves the attack out
    Ref<AttackCollisionCallback> SpecialAttackHitCallback;
    float HitDamageAmount = 0.0f;
    float HitForce = 0.0f;  // an impulse along the system's right axis
    bool UnpinRagdolls = false;
};

/// Sprays particles whose hits burn like a laser and knock bodies away. They do not spare the attacker.
class SpecialAttackSystem : public Component {
public:
    static void Describe(Fields<SpecialAttackSystem>& fields);

    void StartSpecialAttack(const std::string& attackID);
    void StopSpecialAttack();

private:
    void OnValidate() override;
    void OnSpecialAttackCollide(GameObject& other, const Vec3& point, const Vec3& normal) const;

    AttackTable<SpecialAttackData> _specialAttackDict;
    const SpecialAttackData* _currentSpecialAttack = nullptr;  // in the table
};

}  // namespace game
