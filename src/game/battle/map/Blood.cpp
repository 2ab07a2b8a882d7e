/*
 * Activates one particle system on waking, listens for its stop and then destroys the whole
 * object, not just the system that played.
 */
#include "game/battle/map/Blood.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

namespace game {

void Blood::Describe(Fields<Blood>& fields) {
    fields.Setting("bloodParticles", &Blood::_bloodParticles);
}

void Blood::OnValidate() {
    // Awake takes an element by index, so an empty list is refused here.
    if (_bloodParticles.empty()) throw ContentError("blood needs at least one particle system");
}

void Blood::Awake() {
    const int index = Random::Range(0, static_cast<int>(_bloodParticles.size()) - 1);
    GameObject& chosen = _bloodParticles.at(index)->GetGameObject();
    chosen.SetActive(true);
    // Only the chosen system gets this listener, so its stop alone ends the object.
    _particleEvents = chosen.AddComponent<ParticleEvents>();
    _particleEvents->OnStopped.Add(this, &Blood::OnParticleSystemStopped);
}

void Blood::OnParticleSystemStopped() {
    _particleEvents->OnStopped.Remove(this, &Blood::OnParticleSystemStopped);
    Destroy(GetGameObject());
}

}  // namespace game
