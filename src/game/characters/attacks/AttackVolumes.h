#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/physics3d/Collider.h"
#include "game/core/Prelude.h"

// What the attack systems share.
namespace game {

/// A system's settings by the attack id that content passes when it switches an attack on.
template <class Data>
using AttackTable = std::map<std::string, Data>;

/// Null for an unknown id.
template <class Data>
const Data* FindAttack(const AttackTable<Data>& table, const std::string& id) {
    const auto found = table.find(id);
    return found != table.end() ? &found->second : nullptr;
}

/// The colliders inside a hit volume, which need not be enabled. Radii are taken as they are, without any scale.
std::vector<Collider*> OverlapVolume(Collider& volume, LayerMask layers);

/// Makes the ragdoll that the object belongs to go limp, if there is one.
void UnpinRagdollOf(const GameObject& object);

}  // namespace game
