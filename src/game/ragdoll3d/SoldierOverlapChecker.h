#pragma once

#include "game/entities/SpawnableEntity.h"

namespace game {

/// Records the trigger contacts of one ragdoll body for its entity's fit check.
class SoldierOverlapChecker : public Component, public ITriggerListener {
public:
    void Init(SpawnableEntity* entity) { _spawnableEntity = entity; }

private:
    void OnTriggerEnter(Collider& other) override {
        if (_spawnableEntity) _spawnableEntity->AddOverlap(other);
    }

    void OnTriggerExit(Collider& other) override {
        if (_spawnableEntity) _spawnableEntity->RemoveOverlap(other);
    }

    Ref<SpawnableEntity> _spawnableEntity;
};

}  // namespace game
