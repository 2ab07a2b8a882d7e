#pragma once

#include <array>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/async/Cancellation.h"
#include "game/health/Health.h"
#include "game/slingshot/boss/MegaBossPart.h"

namespace game {

class MagaBossEnemy;

/// The boss's health, and what a hit does to the part that it lands on. Each leg has one pool, the head and each piece
/// of an arm a health of its own, and what runs out comes off. One part at a time is the weak spot.
class RazirEvidadiBossHealth : public Health {
public:
    /// Seconds of game time between two picks of the weak spot.
    static constexpr float kCriticalInterval = 3.0f;

    static void Describe(Fields<RazirEvidadiBossHealth>& fields);

    /// Once for each part, with its body, when it is shot off or the boss dies.
    Event<MegaBossPart&, Rigidbody2D&> OnPartLost;

private:
    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override;

    void MuscleHit(Muscle2D& muscle, const Collision2D& collision);
    void HurtPartWithSpecialChecks(MegaBossPart& part);
    void HurtLeg(float& pool, float damage, std::span<const CharacterBoneType> leg);
    void DetachWithForearm(CharacterBoneType bone);
    void DetachIfPresent(CharacterBoneType bone);
    void DetachPart(Muscle2D& muscle);
    void CutLoose(Muscle2D& muscle);
    bool HasLostPartOf(std::span<const CharacterBoneType> leg) const;

    Task<> PickCriticalParts(CancellationToken token);
    void SetCriticalPart(MegaBossPart* part);
    void Death();
    void ReachedDest();

    float _damagePerHit = 100.0f;
    float _criticalMultiplier = 3.0f;
    Color _criticalFlashColor = kCriticalYellow;
    Ref<MagaBossEnemy> _magaBossEnemy;
    LayerMask _playerMask;  // only these layers hurt
    Ref<Brevmor2D> _ragdoll;
    std::map<CharacterBoneType, Ref<MegaBossPart>> _bossParts;
    float _frontLegHealth = 500.0f;
    float _backLegHealth = 500.0f;

    std::set<CharacterBoneType> _dismemberedParts;
    CancellationSource _criticalPicker;
    Ref<MegaBossPart> _criticalPart;
    std::vector<Ref<MegaBossPart>> _megaBossConnectedPartsList;
};

}  // namespace game
