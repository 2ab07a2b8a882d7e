#pragma once

#include "game/ragdoll3d/SoldierOverlapChecker.h"

namespace game {

/// Gives every body on or below its object a `SoldierOverlapChecker`.
class SoldierOverlapManager : public Component {
private:
    void Awake() override {
        auto* entity = GetComponentInParent<SpawnableEntity>();
        for (const Rigidbody* body : GetComponentsInChildren<Rigidbody>()) {
            body->GetGameObject().AddComponent<SoldierOverlapChecker>().Init(entity);
        }
    }
};

}  // namespace game
