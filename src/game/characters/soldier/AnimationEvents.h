#pragma once

#include "game/core/Prelude.h"

namespace game {

/// What a clip's events can do to the object that carries this.
class AnimationEvents : public Component {
public:
    static void Describe(Fields<AnimationEvents>& fields);
    void DisableSelf() { GetGameObject().SetActive(false); }
};

}  // namespace game
