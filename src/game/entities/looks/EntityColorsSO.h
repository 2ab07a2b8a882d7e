#pragma once

#include "engine/base/Gradient.h"
#include "engine/content/Asset.h"
#include "game/core/Prelude.h"

namespace game {

/// The palette that every sandbox entity is handed: how selection, blows and lost health show.
class EntityColorsSO : public Asset {
public:
    static void Describe(Fields<EntityColorsSO>& fields);

    Color ColSelected() const { return _colSelected; }
    /// Added to an entity's colour over the course of a flash.
    const Gradient& GrDamageAnimation() const { return _grDamageAnimation; }
    float GrDamageAnimationTime() const { return _grDamageAnimationTime; }
    /// The selection outline over one second.
    const Gradient& GrOutlineAnimation() const { return _grOutlineAnimation; }
    /// Multiplies the colour of flesh, by the share of health lost.
    const Gradient& GRBodyHPState() const { return _grBodyHpState; }
    /// Multiplies the colour of everything else, by the share of health lost.
    const Gradient& GRConstructionHPState() const { return _grConstructionHpState; }

private:
    Color _colSelected;
    Gradient _grDamageAnimation = Gradient::Constant(kClear);
    float _grDamageAnimationTime = 1.0f;  // seconds of game time
    Gradient _grOutlineAnimation;
    Gradient _grBodyHpState;
    Gradient _grConstructionHpState;
};

}  // namespace game
