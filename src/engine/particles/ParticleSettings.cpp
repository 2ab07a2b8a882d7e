/*
 * Ties the members of the three particle settings structs to the names that content uses for them.
 * Where only some values make sense, a range goes along with the name; the other members are left
 * open.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/content/Fields.h"

namespace engine {

void ParticleEmission::Describe(Fields<ParticleEmission>& fields) {
    fields.Setting("delay", &ParticleEmission::delay, Range::AtLeast(0));
    // Zero is allowed: such a system gives its burst in the first step after the delay and then
    // stops emitting. A looping one is raised to 1 by `ParticleSystem::OnValidate`.
    fields.Setting("duration", &ParticleEmission::duration, Range::AtLeast(0));
    fields.Setting("looping", &ParticleEmission::looping);
    fields.Setting("burst", &ParticleEmission::burst, Range{0, kMostParticles});
    fields.Setting("rate", &ParticleEmission::rate, Range::AtLeast(0));
    fields.Setting("ratePerUnit", &ParticleEmission::ratePerUnit, Range::AtLeast(0));
    fields.Setting("direction", &ParticleEmission::direction);
    fields.Setting("spread", &ParticleEmission::spread);
    fields.Setting("upright", &ParticleEmission::upright);
    fields.Setting("radius", &ParticleEmission::radius);
    fields.Setting("box", &ParticleEmission::box);
}

void ParticleMotion::Describe(Fields<ParticleMotion>& fields) {
    // Zero itself is out of range here, unlike for drag or sway.
    fields.Setting("lifetime", &ParticleMotion::lifetime, Range::Above(0));
    // This and the next three have no range because the sign carries meaning: spin goes either way
    // round, and gravity below 0 rises.
    fields.Setting("speed", &ParticleMotion::speed);
    fields.Setting("rotation", &ParticleMotion::rotation);
    fields.Setting("spin", &ParticleMotion::spin);
    fields.Setting("gravity", &ParticleMotion::gravity);
    fields.Setting("drag", &ParticleMotion::drag, Range::AtLeast(0));
    fields.Setting("sway", &ParticleMotion::sway, Range::AtLeast(0));
    fields.Setting("landing", &ParticleMotion::landing);
    fields.Setting("landsOn", &ParticleMotion::landsOn);
    fields.Setting("collidesWith", &ParticleMotion::collidesWith);
}

void ParticleLook::Describe(Fields<ParticleLook>& fields) {
    fields.Setting("sprites", &ParticleLook::sprites);
    fields.Setting("colors", &ParticleLook::colors);
    fields.Setting("size", &ParticleLook::size, Range::AtLeast(0));
    fields.Setting("sizeOverLife", &ParticleLook::sizeOverLife, Range::AtLeast(0));
    fields.Setting("colorOverLife", &ParticleLook::colorOverLife);
    fields.Setting("glow", &ParticleLook::glow, Range::Fraction());
    fields.Setting("alignToVelocity", &ParticleLook::alignToVelocity);
    fields.Setting("stretch", &ParticleLook::stretch, Range::AtLeast(0));
}

}  // namespace engine
