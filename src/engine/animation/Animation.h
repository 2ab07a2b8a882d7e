#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/System.h"

namespace engine {

class AnimationPlayer;

/// Runs the enabled players once a frame, in the order in which they woke.
class Animation : public System<Animation> {
public:
    void Add(AnimationPlayer& player);
    void Update();

private:
    std::vector<Ref<AnimationPlayer>> _players;
};

}  // namespace engine
