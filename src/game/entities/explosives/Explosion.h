#pragma once

#include "game/core/Prelude.h"

namespace game {

/// A shove without damage, given once as soon as its object is made.
class Explosion : public Component {
public:
    static void Describe(Fields<Explosion>& fields);

    float ExplosionSize() const { return _explosionSize; }
    float ExplosionForce() const { return _explosionForce; }

private:
    void Start() override;

    float _explosionSize = 4.0f;    // the radius
    float _explosionForce = 10.0f;  // a change of velocity
    LayerMask _explodableMask;
};

}  // namespace game
