#include "engine/particles/ParticleSettings.h"

#include "engine/content/Fields.h"

namespace engine {

void ParticleEmission::Describe(Fields<ParticleEmission>& fields) {
    fields.Setting("delay", &ParticleEmission::delay);
    fields.Setting("duration", &ParticleEmission::duration);
    fields.Setting("looping", &ParticleEmission::looping);
    fields.Setting("burst", &ParticleEmission::burst);
    fields.Setting("rate", &ParticleEmission::rate);
    fields.Setting("ratePerUnit", &ParticleEmission::ratePerUnit);
    fields.Setting("direction", &ParticleEmission::direction);
    fields.Setting("spread", &ParticleEmission::spread);
    fields.Setting("upright", &ParticleEmission::upright);
    fields.Setting("radius", &ParticleEmission::radius);
    fields.Setting("box", &ParticleEmission::box);
}

void ParticleMotion::Describe(Fields<ParticleMotion>& fields) {
    fields.Setting("lifetime", &ParticleMotion::lifetime);
    fields.Setting("speed", &ParticleMotion::speed);
    fields.Setting("rotation", &ParticleMotion::rotation);
    fields.Setting("spin", &ParticleMotion::spin);
    fields.Setting("gravity", &ParticleMotion::gravity);
    fields.Setting("drag", &ParticleMotion::drag);
    fields.Setting("sway", &ParticleMotion::sway);
    fields.Setting("landing", &ParticleMotion::landing);
    fields.Setting("landsOn", &ParticleMotion::landsOn);
    fields.Setting("collidesWith", &ParticleMotion::collidesWith);
}

void ParticleLook::Describe(Fields<ParticleLook>& fields) {
    fields.Setting("sprites", &ParticleLook::sprites);
    fields.Setting("colors", &ParticleLook::colors);
    fields.Setting("size", &ParticleLook::size);
    fields.Setting("sizeOverLife", &ParticleLook::sizeOverLife);
    fields.Setting("colorOverLife", &ParticleLook::colorOverLife);
    fields.Setting("glow", &ParticleLook::glow);
    fields.Setting("alignToVelocity", &ParticleLook::alignToVelocity);
    fields.Setting("stretch", &ParticleLook::stretch);
}

}  // namespace engine
