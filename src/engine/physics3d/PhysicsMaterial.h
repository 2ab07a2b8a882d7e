#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A collider's surface. Two surfaces rub with the geometric mean of their frictions, so that a friction of 0 slides
/// on anything, and bounce with the greater bounciness.
struct PhysicsMaterial {
    static void Describe(Fields<PhysicsMaterial>& fields);

    float friction = 0.6f;
    float bounciness = 0.0f;
};

}  // namespace engine
