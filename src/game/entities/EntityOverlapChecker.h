#pragma once

#include "game/entities/SpawnableEntity.h"

namespace game {

/// Records the trigger contacts of a child object, which do not reach the root, for its entity's fit check.
class EntityOverlapChecker : public Component, public ITriggerListener {
public:
    static void Describe(Fields<EntityOverlapChecker>& fields);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { _spawnableEntity->RemoveOverlap(other); }

private:
    void OnValidate() override;

    Ref<SpawnableEntity> _spawnableEntity;  // the nearest one above unless set
};

}  // namespace game
