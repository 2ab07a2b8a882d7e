#pragma once

#include "engine/physics2d/Joint2D.h"

namespace engine {

/// Pulls the anchor back to the place, on the connected body or in the world, where it was first connected.
class SpringJoint2D final : public Joint2D {
public:
    static void Describe(Fields<SpringJoint2D>& fields);

private:
    void Constrain(box2d::Link& link) const override;

    float _frequency = 1.0f;     // swings per second
    float _dampingRatio = 0.0f;  // at 1 it comes back without swinging
};

}  // namespace engine
