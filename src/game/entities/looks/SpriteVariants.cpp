/*
 * Chooses a sprite at random on awaking, either evenly or with a separate chance for the first
 * one, and sets it on the renderer.
 */
#include "game/entities/looks/SpriteVariants.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

namespace game {

void SpriteVariants::Describe(Fields<SpriteVariants>& fields) {
    fields.Setting("spriteRenderer", &SpriteVariants::_spriteRenderer);
    fields.Setting("variants", &SpriteVariants::_variants);
    fields.Setting("isZeroVariant", &SpriteVariants::_isZeroVariant);
    fields.Setting("zeroVariantProbability", &SpriteVariants::_zeroVariantProbability, Range::Fraction());
}

void SpriteVariants::Awake() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
    if (!_spriteRenderer) {
        Log::Warning("{} has no SpriteRederer! WTF?!", Name());
    } else if (_variants.empty()) {
        Log::Warning("{} has no sprites to pick from! WTF?", Name());
    } else {
        _spriteRenderer->SetSprite(_variants[PickIndex()]);
    }
    // Just this component goes, whether or not a sprite was set; the object stays.
    Destroy(*this);
}

int SpriteVariants::PickIndex() const {
    const int count = static_cast<int>(_variants.size());
    if (!_isZeroVariant) return Random::Range(0, count);
    // With four sprites and a probability of 0.4, the others share 0.6, or 0.2 each. A lone sprite
    // is taken directly, since the range from 1 to 1 would be empty.
    return Random::Value() <= _zeroVariantProbability || count == 1 ? 0 : Random::Range(1, count);
}

}  // namespace game
