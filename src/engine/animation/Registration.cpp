/*
 * Makes the animation player known as a component type and the clip as an asset type.
 */
#include "engine/animation/Registration.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterAnimation(Registry& registry) {
    registry.Components<AnimationPlayer>();
    registry.Assets<AnimationClip>();
}

}  // namespace engine
