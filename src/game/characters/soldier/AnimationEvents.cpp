/*
 * Registers `DisableSelf` as an operation that content can call by name.
 */
#include "game/characters/soldier/AnimationEvents.h"

#include "engine/content/Fields.h"

namespace game {

void AnimationEvents::Describe(Fields<AnimationEvents>& fields) {
    fields.Operation("DisableSelf", &AnimationEvents::DisableSelf);
}

}  // namespace game
