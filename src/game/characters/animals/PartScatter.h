#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Throws apart the pieces of an animal that has just been split, which would otherwise stay stacked as they stood.
class PartScatter : public Component {
public:
    static void Describe(Fields<PartScatter>& fields);

    /// The bodies on and below this object keep its speed and fly up and outward, spinning.
    void Scatter();

private:
    void OnValidate() override;

    Vec2 _speed{2.0f, 4.0f};  // a range
    float _maxSpin = 8.0f;    // radians per second
};

}  // namespace game
