#pragma once

#include <string>
#include <vector>

#include "engine/physics2d/Rigidbody2D.h"
#include "game/effects/IParticlesManager.h"
#include "game/effects/ParticleId.h"
#include "game/slingshot/player/Player.h"

namespace game {

/// Blows the slingshot apart when the boss has reached it. It must stand outside the player's parent, which it
/// destroys.
class SlingshotExploder : public Component {
public:
    static void Describe(Fields<SlingshotExploder>& fields);

    void Init(IParticlesManager& particlesManager) { _particlesManager = particlesManager; }
    void Explode();

private:
    void OnValidate() override;
    void SpawnEffect() const;
    void Throw(GameObject& object, Rigidbody2D& body) const;

    Ref<Player> _slingshotPlayer;
    std::vector<Ref<Rigidbody2D>> _parts;
    ParticleId _explosionParticleName;
    float _explosionForce = 0.0f;  // a change of velocity
    float _extraScale = 0.0f;      // added to each axis of the effect's scale
    Ref<IParticlesManager> _particlesManager;
};

}  // namespace game
