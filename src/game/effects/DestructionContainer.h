#pragma once

#include "game/core/Prelude.h"

namespace game {

/// The one object of a scene under which debris and spent cases collect, so that they can be thrown away together.
class DestructionContainer {
public:
    DestructionContainer() = delete;

    /// Creates the container when there is none.
    static Transform& Container();
    static void SetContainer(Ref<Transform> container);
    /// Destroys the container, if there is one, with everything under it.
    static void DisposeContainer();

private:
    static Transform& CreateContainer();
};

}  // namespace game
