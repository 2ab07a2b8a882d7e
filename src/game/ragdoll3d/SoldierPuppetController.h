#pragma once

#include "game/ragdoll3d/BehaviourCustomPuppet.h"

namespace game {

/// A character's access to its active ragdoll. Once the ragdoll is dead its target root stops and collides no more.
class SoldierPuppetController : public Component {
public:
    static void Describe(Fields<SoldierPuppetController>& fields);

    Puppet& GetPuppet() const { return *_puppet; }
    BehaviourCustomPuppet& GetPuppetBehavior() const { return *_behaviorPuppet; }
    void Unpin() { _behaviorPuppet->Unpin(); }

private:
    void OnValidate() override;
    void Start() override;
    void SoldierDeath();

    bool _startDead = false;
    bool _startUnpinned = false;
    Ref<Puppet> _puppet;
    Ref<BehaviourCustomPuppet> _behaviorPuppet;
};

}  // namespace game
