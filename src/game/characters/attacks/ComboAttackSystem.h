#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/core/Prelude.h"

namespace game {

/// One move of a combo.
struct AttackMoveInfo {
    static void Describe(Fields<AttackMoveInfo>& fields);

    ClipTransition AttackAnimation;  // a move without a clip is never chosen
    Vec2 AttackDurationRange{1.0f};  // the share of the clip after which the move is over
    float Weight = 1.0f;
    Event<> AttackEnd;  // raised after the following move has begun, or when the combo is ended
};

/// Plays an endless chain of attack clips, each chosen at random by its weight.
class ComboAttackSystem : public Component {
public:
    static void Describe(Fields<ComboAttackSystem>& fields);

    void Init(AnimationPlayer& animationPlayer) { _animationPlayer = animationPlayer; }
    void StartCombo();
    /// The interrupted move ends in the next frame update.
    void EndCombo();

private:
    void OnValidate() override;
    void OnDestroy() override { EndCombo(); }

    /// Null if the draw finds no move with a clip.
    const AttackMoveInfo* ChooseWeightCombo() const;
    Task<> ComboStep(CancellationToken token);

    std::vector<AttackMoveInfo> _combos;
    Ref<AnimationPlayer> _animationPlayer;
    std::optional<CancellationSource> _cancellationTokenSource;  // of the running combo
};

}  // namespace game
