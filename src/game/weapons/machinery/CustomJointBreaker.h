#pragma once

#include "engine/physics3d/HingeJoint.h"
#include "game/core/Prelude.h"

namespace game {

/// Breaks the hinge on its object once that carries too much.
class CustomJointBreaker : public Component {
public:
    static void Describe(Fields<CustomJointBreaker>& fields);

private:
    void Start() override;
    void Update() override;

    bool IsOverloaded() const;

    float _breakForceThreshold = 1000.0f;
    float _breakTorqueThreshold = 1000.0f;
    Ref<HingeJoint> _joint;
    bool _isBroken = false;
};

}  // namespace game
