#pragma once

#include "game/characters/animals/octopus/OctopusStateBase.h"

namespace game {

/// Sits still until the octopus is activated.
class OctopusIdleState : public OctopusStateBase {
public:
    using OctopusStateBase::OctopusStateBase;

private:
    void OnEnter() override { _controller->AnimationController().PlayIdleAnimation(); }
};

}  // namespace game
