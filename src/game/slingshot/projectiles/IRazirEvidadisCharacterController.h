#pragma once

namespace game {

/// A projectile that answers a press while it flies.
class IRazirEvidadisCharacterController {
public:
    virtual void PerformAction() = 0;

protected:
    ~IRazirEvidadisCharacterController() = default;
};

}  // namespace game
