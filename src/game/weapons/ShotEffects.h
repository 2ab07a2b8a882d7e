#pragma once

#include "engine/content/Template.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/Prelude.h"

// What every kind of gun does when it fires.
namespace game {

/// The flash plays whenever its object is activated.
void ReplayMuzzleFlash(GameObject& muzzle);

/// Flicks a shell case out along the port's up axis. It vanishes a few seconds later.
void ThrowCase(const TemplateOf<Rigidbody>& shellCase, const Transform& port, Transform* parent = nullptr);

void TurnAboutOwnZ(Transform& transform, float degrees);

}  // namespace game
