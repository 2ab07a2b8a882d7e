/*
 * Listens for the death of a health that content assigns, which may therefore sit on another
 * object, and then instantiates a template here.
 */
#pragma once

#include "engine/content/Template.h"
#include "game/health/VeskoPlayHealth.h"

namespace game {

/// Leaves an object behind when a health dies.
class SpawnObjectOnDeath : public Component {
public:
    static void Describe(Fields<SpawnObjectOnDeath>& fields);

private:
    void OnValidate() override {
        if (!_health || !_objectToSpawn)
            throw ContentError("SpawnObjectOnDeath needs its health and its objectToSpawn");
    }
    void Start() override { _health->OnDeathEvent.Add(this, &SpawnObjectOnDeath::Spawn); }

    // Uses this object's position, not that of the health, and a default rotation however this
    // object is turned.
    void Spawn() { Instantiate(_objectToSpawn, {.position = GetTransform().Position(), .rotation = Quat()}); }

    Ref<VeskoPlayHealth> _health;
    TemplateOf<> _objectToSpawn;
};

}  // namespace game
