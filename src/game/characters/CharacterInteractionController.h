#pragma once

#include "game/entities/EntityInteractionController.h"

namespace game {

/// Item actions on a character of several jointed bodies, which act on all of them but a held weapon.
class CharacterInteractionController : public EntityInteractionController {
public:
    static void Describe(Fields<CharacterInteractionController>& fields);

protected:
    void OnValidate() override;
    void Freeze() override { SetOwnBodiesKinematic(true); }
    void UnFreeze() override { SetOwnBodiesKinematic(false); }
    void Flip() override { FlipBodies(OwnBodies(), *_rotateAround); }
    void DragFrozen() override { MoveWithFinger(OwnBodies(), true); }

private:
    Ref<Transform> _rotateAround;  // the pivot of a flip while frozen
};

}  // namespace game
