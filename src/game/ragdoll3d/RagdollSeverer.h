#pragma once

#include <vector>

#include "engine/puppet/Puppet.h"
#include "game/core/Prelude.h"

namespace game {

/// What `RagdollDestruction` and `RagdollExploder` share: cutting a limb off the puppet on the same object.
class RagdollSeverer : public Component {
public:
    static void Describe(Fields<RagdollSeverer>& fields);

    /// The limb becomes a free body in the plane; what hangs on it stays jointed to it.
    virtual void DetachMuscle(ConfigurableJoint& joint);
    virtual void DetachAllMuscles() = 0;
    bool IsBoneDetached(const Transform& bone) const;

protected:
    static constexpr float kCleanupDelay = 4.0f;

    void Awake() override { _puppet = GetComponent<Puppet>(); }
    void DetachEach(const std::vector<Ref<ConfigurableJoint>>& joints);

    Ref<Puppet> _puppet;
    std::vector<Ref<Transform>> _detachedBonesList;
};

}  // namespace game
