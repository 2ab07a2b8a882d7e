/*
 * Spawns effects by name from the particles table and clears them away afterwards. Every
 * SpawnParticles form ends in Spawn, which looks up the template, instantiates and plays it, lists
 * it as active and starts Watch for it. Watch takes the effect off the list when it ends or is
 * destroyed elsewhere, so a returned reference is good only while the effect lives.
 */
#include "game/effects/ParticlesManager.h"

#include <stdexcept>

#include "engine/async/Routines.h"

namespace game {

ParticlesManager::ParticlesManager(const ProjectParticlesConfiguration& particlesConfiguration)
    : _particlesConfiguration(particlesConfiguration),
      _particlesContainer(Scene::Create("ParticlesContainer").GetTransform()) {}

ParticleSystem& ParticlesManager::SpawnParticles(const std::string& name, const Vec3& position) {
    return Spawn(name, {.position = position, .parent = _particlesContainer.Get()});
}

ParticleSystem& ParticlesManager::SpawnParticles(const std::string& name, const Vec3& position, const Quat& rotation) {
    return SpawnParticles(name, position, rotation, _particlesContainer);
}

ParticleSystem& ParticlesManager::SpawnParticles(const std::string& name, const Vec3& position, const Quat& rotation,
                                                 const Ref<Transform>& parent) {
    return Spawn(name, {.position = position, .rotation = rotation, .parent = parent.Get()});
}

ParticleSystem& ParticlesManager::SpawnParticles(const std::string& name, const Ref<Transform>& parent) {
    return Spawn(name, {.parent = parent.Get()});
}

ParticleSystem& ParticlesManager::Spawn(const std::string& name, const Placement& placement) {
    const auto& templates = _particlesConfiguration.ParticlesDictionary();
    const auto entry = templates.find(name);
    // An unknown name throws before anything is instantiated or listed.
    if (entry == templates.end()) throw std::out_of_range("There is no particle effect \"" + name + "\".");

    ParticleSystem& effect = Instantiate(entry->second, placement);
    // Playing comes before the watch, which ends as soon as IsAlive is false.
    effect.Play();
    _activeParticles.emplace_back(effect);
    StartRoutine(*this, Watch(effect));
    return effect;
}

// Taken by value, because the coroutine outlives the call that started it.
Task<> ParticlesManager::Watch(Ref<ParticleSystem> effect) {
    co_await WaitUntil([effect] { return !effect || !effect->IsAlive(); });
    // References to destroyed effects are all equal, so for such an effect this clears out every one of them.
    std::erase(_activeParticles, effect);
    if (effect) Destroy(effect->GetGameObject());
}

}  // namespace game
