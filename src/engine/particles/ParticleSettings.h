#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// When particles are born, and where they set off to.
struct ParticleEmission {
    /// Alive at once in one system; a burst of more would be wasted.
    static constexpr int kMostParticles = 1000;

    static void Describe(Fields<ParticleEmission>& fields);

    float delay = 0.0f;     // seconds before the first cycle
    float duration = 0.0f;  // seconds of one cycle
    bool looping = false;
    int burst = 0;             // at the start of each cycle
    float rate = 0.0f;         // per second
    float ratePerUnit = 0.0f;  // per unit that the object travels

    float direction = 0.0f;  // degrees from the system's axis
    float spread = 360.0f;   // degrees, the whole fan
    bool upright = false;    // the axis is the world's x, however the object is turned
    float radius = 0.0f;     // particles start up to this far out along their own direction
    Vec2 box;                // and anywhere in a box of this size
};

/// How particles move. A pair is the range from which each particle draws its own value.
struct ParticleMotion {
    /// What a particle does on falling to the ground, whose height is measured once, where the system starts.
    enum class Landing : uint8_t { None, Bounce, Splat };

    static void Describe(Fields<ParticleMotion>& fields);

    Vec2 lifetime{1.0f};
    Vec2 speed;
    Vec2 rotation;         // degrees from the system's axis
    Vec2 spin;             // degrees per second, either way round
    float gravity = 0.0f;  // 1 falls like a body; below 0 rises
    float drag = 0.0f;     // per second
    float sway = 0.0f;     // units per second of drifting from side to side
    Landing landing = Landing::None;
    LayerMask landsOn;
    LayerMask collidesWith;  // a particle that hits a collider of these layers is reported and dies
};

constexpr auto NamesOf(ParticleMotion::Landing /*landing*/) {
    return std::array{"None", "Bounce", "Splat"};
}

/// How particles look. Each draws one of the sprites and one of the colours.
struct ParticleLook {
    static void Describe(Fields<ParticleLook>& fields);

    std::vector<const Sprite*> sprites;
    std::vector<Color> colors{kWhite};
    Vec2 size{0.2f};  // the range of widths
    Curve sizeOverLife = Curve::Constant(1.0f);
    Gradient colorOverLife = Gradient::Constant(kWhite);
    float glow = 0.0f;  // 0 covers what lies behind, 1 only adds light to it
    bool alignToVelocity = false;
    float stretch = 0.0f;  // lengthens an aligned particle by this many seconds of its travel
};

}  // namespace engine
