#pragma once

#include <vector>

#include "engine/physics3d/Rigidbody.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

/// Breaks a dying single-body animal into loose parts that share its mass, and clears them away after a while.
class ExplodePartsOnDeathNonRagdoll : public Component {
public:
    static void Describe(Fields<ExplodePartsOnDeathNonRagdoll>& fields);

private:
    static constexpr float kRemainsLifetime = 5.0f;

    void OnValidate() override;
    void Start() override;

    void DetachParts();

    Ref<Rigidbody> _originalRigidbody;
    std::vector<Ref<GameObject>> _partsToDetach;
    Event<> _onPartsDetach;
};

}  // namespace game
