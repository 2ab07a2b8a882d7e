#pragma once

#include <vector>

#include "engine/async/Tween.h"
#include "engine/render/Renderer.h"
#include "game/ragdoll2d/Brevmor2D.h"

namespace game {

inline constexpr Color kCriticalYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

/// One body part of the boss: it blinks red when hit, and pulses while it is the weak spot.
class MegaBossPart : public Component {
public:
    /// What a hit costs the part itself, critical or not.
    static constexpr float kDamagePerHit = 100.0f;

    static void Describe(Fields<MegaBossPart>& fields);

    void Hit(Brevmor2D& ragdoll, const Muscle2D& muscle);
    /// The muscle of the last hit; null before the first.
    Muscle2D* Muscle() const { return _ragdoll ? _ragdoll->FindMuscle(_bone) : nullptr; }
    bool IsDetached() const { return Muscle() != nullptr && !Muscle()->IsConnected(); }
    bool HurtAndShouldDestroy();

    bool IsCritical() const { return _isCritical; }
    void SetCritical(bool critical, Color color);
    void StartCriticalFlash();
    void StopCriticalFlash();

    void Hide();

private:
    void Tint(Color color);
    Motion TintTowards(Color color);

    float _partHealth = 0.0f;
    std::vector<Ref<Renderer>> _renderers;

    Ref<Brevmor2D> _ragdoll;
    CharacterBoneType _bone = CharacterBoneType::Head;
    bool _isCritical = false;
    Color _criticalFlashColor = kCriticalYellow;
    Color _tint = kWhite;
    Tween _hitColorSequence;
    Tween _criticalColorSequence;
};

}  // namespace game
