#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Affine.h"

namespace engine {

class Painter;

struct Particle {
    Vec2 position;
    Vec2 velocity;
    Vec2 previousPosition;
    float age = 0.0f;
    float lifetime = 0.0f;
    float size = 0.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    float swayPhase = 0.0f;
    bool resting = false;
    Color color;
    const Sprite* sprite = nullptr;
};

/// The live particles of one system: their birth, flight and picture, in whatever space the system keeps them.
class ParticleCloud {
public:
    /// What surrounds the particles, in their space.
    struct Surroundings {
        Vec2 gravity;
        std::optional<float> groundHeight;
    };

    ParticleCloud(const ParticleEmission& emission, const ParticleMotion& motion, const ParticleLook& look)
        : _emission(emission), _motion(motion), _look(look) {}

    std::vector<Particle>& Particles() { return _particles; }
    const std::vector<Particle>& Particles() const { return _particles; }
    void Seed(uint32_t seed) { _random.seed(seed); }

    /// Adds one particle. The x axis of `emitter` is the system's axis, and its length the system's scale.
    void Emit(const Affine& emitter);
    void Advance(float seconds, const Surroundings& surroundings);
    /// Carries the particles over into another space.
    void Map(const Affine& map);
    void Draw(Painter& painter, const Affine& toScreen) const;

private:
    /// In [0, 1].
    float Chance();
    float Within(const Vec2& range) { return Lerp(range.x, range.y, Chance()); }
    float EitherWay(float reach) { return Within({-reach, reach}); }
    void Land(Particle& particle, float groundHeight);

    const ParticleEmission& _emission;
    const ParticleMotion& _motion;
    const ParticleLook& _look;
    std::minstd_rand _random;
    std::vector<Particle> _particles;
};

}  // namespace engine
