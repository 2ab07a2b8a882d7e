#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/particles/ParticleCloud.h"
#include "engine/particles/ParticleListeners.h"
#include "engine/particles/ParticlePhysics.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Drawable.h"

namespace engine {

enum class SimulationSpace : uint8_t { Local, World };

constexpr auto NamesOf(SimulationSpace /*space*/) {
    return std::array{"Local", "World"};
}

/// Emits, moves and draws particles, always in the plane and facing the camera. The system's axis is its object's
/// forward axis when that lies in the plane, as after turning an effect to look along a normal, and otherwise its right
/// axis. The object's x scale scales sizes and speeds. Systems on child objects are played and stopped with it.
class ParticleSystem : public Drawable {
public:
    ParticleSystem();

    static void Describe(Fields<ParticleSystem>& fields);

    /// The frame loop's step, in game time.
    static void UpdateAll();

    /// Starts emitting, unless it is emitting already. The first particles are born in this frame's particle step, so
    /// the caller may still move or scale the object.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    bool IsEmitting() const { return _emitting; }
    /// Whether it or a child system is emitting or still has particles.
    bool IsAlive() const;

    SimulationSpace GetSimulationSpace() const { return _simulationSpace; }
    /// Live particles stay where they are.
    void SetSimulationSpace(SimulationSpace space);

    /// In the simulation space.
    const std::vector<Particle>& Particles() const { return _cloud.Particles(); }
    /// This frame's hits on that object.
    std::vector<ParticleCollisionEvent> GetCollisionEvents(const GameObject& other) const;

    void Draw(Painter& painter, const Affine& view) const override;
    bool JoinsSortingGroups() const override { return false; }

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartEmitting();
    void Step(float seconds);
    void EmitDue(float seconds, const Affine& emitter);
    int CountDue(float seconds, float travelled);
    void Collide(const Affine& toWorld);
    void ReportHits() const;
    void NoticeEnd();
    Affine EmitterToWorld() const;
    Affine CloudToWorld() const;

    ParticleEmission _emission;
    ParticleMotion _motion;
    ParticleLook _look;
    SimulationSpace _simulationSpace = SimulationSpace::World;
    bool _playOnAwake = true;  // and whenever the object is activated again

    ParticleCloud _cloud{_emission, _motion, _look};
    bool _emitting = false;
    bool _playing = false;  // from `Play` until the end has been announced
    bool _listed = false;
    bool _burstDue = false;
    float _cycleTime = 0.0f;  // below 0 during the delay
    float _owed = 0.0f;       // the fraction of a particle that the rates have earned
    std::optional<Vec2> _lastOrigin;
    std::optional<float> _groundHeight;
    std::vector<ParticleHit> _hits;
};

}  // namespace engine
