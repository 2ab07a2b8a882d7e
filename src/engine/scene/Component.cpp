/*
 * Moves a component through its life by comparing flags, so that each callback runs only on a real
 * change of state.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::Wake() {
    if (_awake || _retired || !_owner->IsLive()) return;
    _awake = true;
    Guarded([this] { Awake(); });
}

void Component::RefreshRunning() {
    const bool running = _awake && _enabled && !_retired && _owner->IsLive();
    if (running == _running) return;
    _running = running;
    if (running) Scene::Get().Schedule(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (_retired) return;
    _retired = true;
    // With `_retired` already set this can only stop the component, so `OnDisable` comes before
    // `OnDestroy`.
    RefreshRunning();
    if (_awake) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
