/*
 * Supplies the ground, the particle manager and the spawning steps that creature tests share.
 * Spawn makes an object and passes it to Release, which prepares it as an entity; objects built in
 * another way can go to Release directly.
 */
#pragma once

#include <string>

#include "engine/physics3d/Physics3D.h"
#include "game/effects/ParticlesManager.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/looks/EntityColorsSO.h"
#include "game/health/IBullet.h"
#include "support/EngineTest.h"

namespace game {

/// A floor at y = 0 on which characters are spawned as the sandbox does it.
class CreatureTest : public testing_support::EngineTest {
protected:
    // The box is 2 high and centred at -1, which puts its top at y = 0.
    CreatureTest() {
        Build(R"({"name": "Floor", "layer": "Ground", "position": [0, -1],
                  "components": {"BoxCollider": {"size": [200, 2, 2]}}})");
    }

    GameObject& Release(GameObject& object) {
        auto& entity = object.RequireComponent<SpawnableEntity>();
        // Init has to come first, as it hands over the particles and colours; two physics steps
        // then pass before a test touches the entity.
        entity.Init({.particleManager = _particles},
                    {.entityColors = &ShippedContent().Get<EntityColorsSO>("config/palette")});
        entity.SetGhostMode(true);
        Steps(2);
        return object;
    }

    GameObject& Spawn(const std::string& id, const Vec2& position = {0.0f, 0.02f}) {
        return Release(Make(id, {.position = WithZ(position)}));
    }

    static EntityInteractionController& Actions(const GameObject& entity) {
        return entity.RequireComponent<EntityInteractionController>();
    }

    /// Degrees from upright.
    static float Tilt(const GameObject& object) { return Angle(object.GetTransform().Up(), kUp); }

    // Shared by all entities of a test, which lets tests count the effects that a hit has started.
    ParticlesManager _particles{ShippedContent().Get<ProjectParticlesConfiguration>("config/particles")};
};

/// A bullet flying to the right.
struct PassingBullet final : IBullet {
    Quat FlightRotation() const override { return {}; }
};

}  // namespace game
