#pragma once

#include "game/characters/PuppetInteractionController.h"

namespace game {

/// Item actions on an active ragdoll that is no soldier.
class RagdollCharacterInteractionController : public PuppetInteractionController {
public:
    static void Describe(Fields<RagdollCharacterInteractionController>& fields);

    /// For the puppet's balance events: the clip is held while the character is limp.
    void Unpinned();
    void Repinned();

protected:
    void UnFreeze() override;
    void Flip() override;
};

}  // namespace game
