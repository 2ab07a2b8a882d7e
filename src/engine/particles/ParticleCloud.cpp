/*
 * Simulates and draws the particles of one system. `Emit` gives birth to a particle with random
 * traits, `Advance` ages and moves all of them and removes the expired, and `Draw` derives size
 * and colour from the fraction of life spent. The settings are held by reference, so they must
 * outlive the cloud, and changes to them affect particles already in flight. All randomness comes
 * from one generator, so a seed and the same calls give the same picture.
 */
#include "engine/particles/ParticleCloud.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kSwayRadiansPerSecond = 5.0f;
constexpr float kGroundBounciness = 0.4f;
constexpr float kGroundSlide = 0.6f;
constexpr float kRestingSpeed = 0.6f;
/// How far a bouncing particle's centre stays above the ground, in its own widths.
constexpr float kGroundClearance = 0.2f;
const Vec2 kSplatShape{2.2f, 0.9f};

Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

void ParticleCloud::Emit(const Affine& emitter) {
    // At the limit the new particle is dropped and no random number is drawn.
    if (std::ssize(_particles) >= ParticleEmission::kMostParticles) return;
    // Half the spread lies on either side: direction 90 with spread 30 gives 75 to 105 degrees.
    // The order of the draws from here on decides what a given seed produces.
    const Vec2 direction = DirectionOf(_emission.direction + EitherWay(_emission.spread / 2.0f));
    // The square root spreads births evenly over the area. A quarter of them fall within half the
    // radius, which holds a quarter of the area.
    const float distance = _emission.radius * std::sqrt(Chance());
    const Vec2 inBox{EitherWay(_emission.box.x / 2.0f), EitherWay(_emission.box.y / 2.0f)};

    Particle& particle = _particles.emplace_back();
    // Both positions start out equal, so the first step does not seem to come from the origin.
    particle.position = particle.previousPosition = emitter.Point(direction * distance + inBox);
    particle.velocity = emitter.Vector(direction * Within(_motion.speed));
    particle.lifetime = Within(_motion.lifetime);
    particle.size = Within(_look.size) * glm::length(emitter.x);
    particle.rotation = emitter.Angle() + Within(_motion.rotation);
    particle.spin = Within(_motion.spin);
    if (Chance() < 0.5f) particle.spin = -particle.spin;
    particle.swayPhase = EitherWay(kPi);
    if (!_look.colors.empty()) particle.color = _look.colors[_random() % _look.colors.size()];
    if (!_look.sprites.empty()) particle.sprite = _look.sprites[_random() % _look.sprites.size()];
}

void ParticleCloud::Advance(float seconds, const Surroundings& surroundings) {
    const Vec2 fall = surroundings.gravity * _motion.gravity * seconds;
    // Exponential decay makes the drag independent of the frame rate: two half steps keep the same
    // share of the speed as one whole step.
    const float keptSpeed = std::exp(-_motion.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // Done before the resting check, so that a particle at rest shows no movement. It also
        // keeps ageing and expires as usual.
        particle.previousPosition = particle.position;
        if (particle.resting) continue;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (_motion.sway > 0.0f) {
            // Sway shifts the position alone and never builds up in the velocity.
            particle.position.x +=
                std::sin(particle.swayPhase + particle.age * kSwayRadiansPerSecond) * _motion.sway * seconds;
        }
        if (surroundings.groundHeight) Land(particle, *surroundings.groundHeight);
    }
    // Survivors are younger than their lifetime, so the fraction of life that `Draw` computes for
    // them stays below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleCloud::Map(const Affine& map) {
    for (Particle& particle : _particles) {
        // The previous position is reset as well, or the change of space would look like a
        // movement.
        particle.position = particle.previousPosition = map.Point(particle.position);
        particle.velocity = map.Vector(particle.velocity);
        // Mapping a direction instead of adding an angle also gives the right heading when the map
        // mirrors.
        particle.rotation = Heading(map.Vector(DirectionOf(particle.rotation)));
        particle.size *= glm::length(map.x);
    }
}

void ParticleCloud::Draw(Painter& painter, const Affine& toScreen) const {
    for (const Particle& particle : _particles) {
        if (particle.sprite == nullptr) continue;
        const float life = particle.age / particle.lifetime;
        Vec2 size(particle.size * _look.sizeOverLife.Evaluate(life));
        float rotation = particle.rotation;
        // A splat at rest lies flat, wide and low, whatever its rotation in flight was.
        if (particle.resting && _motion.landing == ParticleMotion::Landing::Splat) {
            size *= kSplatShape;
            rotation = 0.0f;
        } else if (_look.alignToVelocity && !particle.resting) {
            // Only the length along the flight grows with speed; the width across it stays.
            size.x += glm::length(particle.velocity) * _look.stretch;
            rotation = Heading(particle.velocity);
        }
        Paint paint(particle.color * _look.colorOverLife.Evaluate(life));
        paint.glow = _look.glow;
        // Dividing both axes by the sprite's width keeps its proportions: size 2 with a sprite 64
        // wide gives a scale of 1/32 on each.
        painter.SetTransform(toScreen * Affine::From(particle.position, rotation, size / particle.sprite->Size().x));
        painter.DrawSprite(*particle.sprite, particle.sprite->Area(), paint);
    }
}

float ParticleCloud::Chance() {
    // The generator starts at 1, so the result comes close to 0 without reaching it, while 1 is
    // possible.
    return static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max());
}

void ParticleCloud::Land(Particle& particle, float groundHeight) {
    const bool splats = _motion.landing == ParticleMotion::Landing::Splat;
    const float lowest = groundHeight + (splats ? 0.0f : particle.size * kGroundClearance);
    // A rising particle is left alone, or one that has just bounced could be caught again.
    if (particle.position.y > lowest || particle.velocity.y > 0.0f) return;
    particle.position.y = lowest;
    particle.velocity *= Vec2(kGroundSlide, -kGroundBounciness);
    particle.spin *= kGroundSlide;
    // Falling at 2 it rebounds at 0.8 and flies on; falling at 1 it rebounds at 0.4, below the
    // resting speed, and stays. A splat rests at first contact.
    particle.resting = splats || particle.velocity.y < kRestingSpeed;
}

}  // namespace engine
