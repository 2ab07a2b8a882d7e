#pragma once

#include "engine/base/Curve.h"
#include "game/core/Prelude.h"

namespace game {

/// Gives its object a random size and turn when it is created. Each curve is read at a random point from 0 to 1.
class RandomTransformations : public Component {
public:
    static void Describe(Fields<RandomTransformations>& fields);

private:
    void Awake() override;

    Curve _acScale = Curve::Constant(1.0f);
    Curve _acRotationZ = Curve::Constant(0.0f);  // whole turns
};

}  // namespace game
