#pragma once

#include "engine/async/Task.h"
#include "game/ragdoll3d/BehaviourCustomPuppet.h"

namespace game {

/// Lets a pile of ragdolls come to rest: one that has tried in vain to get up stays down for as long as it lies among
/// several others. Sits beside the `BehaviourCustomPuppet`.
class StayDownInPile : public Component {
public:
    static void Describe(Fields<StayDownInPile>& fields);

private:
    void Awake() override;

    void CountFall();
    Task<> WaitForRoom();
    bool IsInPile() const;

    int _attempts = 1;
    int _pileSize = 4;  // other ragdolls that lie within reach of the hips
    float _reach = 2.0f;

    Ref<BehaviourCustomPuppet> _behaviour;
    int _failures = 0;
    float _lastGetUpTime = -kInfinity;
};

}  // namespace game
