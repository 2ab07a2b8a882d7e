#pragma once

#include "game/entities/looks/MaterialHandler.h"

namespace game {

/// A material handler for a character drawn as a skeleton: the skeleton, too, is drawn with the handler's material.
class MaterialHandlerSoldier : public MaterialHandler {
private:
    void AssignNewMat() override;
};

}  // namespace game
