#pragma once

#include "engine/skeleton/SkeletonRenderer.h"
#include "game/core/Prelude.h"

namespace game {

/// Switches off a skeleton's IK constraints, which would fight the bodies that drive its bones.
class DisableConstraints : public Component {
public:
    static void Describe(Fields<DisableConstraints>& fields);

private:
    void OnValidate() override;
    void Start() override;

    static void DisableIk(Skeleton* skeleton);

    Ref<SkeletonRenderer> _skeletonRenderer;
};

}  // namespace game
