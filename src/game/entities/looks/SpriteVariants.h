#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/Prelude.h"

namespace game {

/// Picks one of several sprites when its object is created, and then removes itself.
class SpriteVariants : public Component {
public:
    static void Describe(Fields<SpriteVariants>& fields);

private:
    void Awake() override;

    int PickIndex() const;

    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<const Sprite*> _variants;
    bool _isZeroVariant = false;  // the first sprite has a probability of its own
    float _zeroVariantProbability = 0.0f;
};

}  // namespace game
