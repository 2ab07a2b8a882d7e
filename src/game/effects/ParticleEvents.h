#pragma once

#include "engine/particles/ParticleListeners.h"
#include "game/core/Prelude.h"

namespace game {

/// Turns the end of the particle system on its object into an event list.
class ParticleEvents : public Component, public IParticleStopListener {
public:
    static void Describe(Fields<ParticleEvents>& fields);

    void DeleteObject(GameObject& objectToDelete) { Destroy(objectToDelete); }

    Event<> OnStopped;

private:
    void OnParticleSystemStopped() override { OnStopped.Raise(); }
};

}  // namespace game
