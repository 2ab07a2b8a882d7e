/*
 * Adds an idle clip and an optional combo system to a component. Start plays the idle clip and
 * then hands the animation player to the combo system, which comes before content can usefully
 * call StartCombo. EndCombo leads back to the idle clip.
 */
#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Fields.h"
#include "game/characters/attacks/ComboAttackSystem.h"

namespace game {

/// Makes a component of class `Base` play an idle clip, from which it starts combos and to which it returns.
template <class Base>
class ComboFighter : public Base {
public:
    static void Describe(Fields<ComboFighter>& fields) {
        fields.Setting("animationPlayer", &ComboFighter::_animationPlayer);
        fields.Setting("startingAnimationClip", &ComboFighter::_startingAnimationClip);
        fields.Setting("comboAttackSystem", &ComboFighter::_comboAttackSystem);
        fields.Operation("StartCombo", &ComboFighter::StartCombo);
        fields.Operation("EndCombo", &ComboFighter::EndCombo);
    }

    void StartCombo() {
        // Without a combo system this does nothing, while EndCombo still restarts the idle clip.
        if (_comboAttackSystem) _comboAttackSystem->StartCombo();
    }

    void EndCombo() {
        if (_comboAttackSystem) _comboAttackSystem->EndCombo();
        // Comes after the combo system has ended its combo, so that the idle clip is the last one
        // asked for.
        _animationPlayer->Play(_startingAnimationClip);
    }

private:
    void OnValidate() override {
        Base::OnValidate();
        // Start and EndCombo use the player untested and rely on this check.
        if (!_animationPlayer) throw ContentError("a fighter needs its animationPlayer");
    }

    void Start() override {
        _animationPlayer->Play(_startingAnimationClip);
        if (_comboAttackSystem) _comboAttackSystem->Init(*_animationPlayer);
    }

    Ref<AnimationPlayer> _animationPlayer;
    ClipTransition _startingAnimationClip;
    Ref<ComboAttackSystem> _comboAttackSystem;  // optional
};

}  // namespace game
