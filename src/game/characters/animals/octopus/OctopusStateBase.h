#pragma once

#include "engine/ai/states/StateBase.h"
#include "game/characters/animals/octopus/OctopusController.h"

namespace game {

/// A state of the octopus's machine.
class OctopusStateBase : public StateBase {
public:
    explicit OctopusStateBase(OctopusController& controller) : _controller(controller) {}

protected:
    Ref<OctopusController> _controller;
};

}  // namespace game
