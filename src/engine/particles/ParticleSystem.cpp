/*
 * Runs particle systems from their start to the announcement of their end. `StartEmitting` enters
 * a system in a list shared by the whole run, and `UpdateAll` steps each playing system in that
 * list, then looks for those that have ended. A step emits first, then advances the cloud, then
 * traces the particles' paths and reports hits. `_emitting` covers births alone, while `_playing`
 * lasts until no particles are left, here or in child systems.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RunState.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticlePhysics.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kEffectsSortingOrder = 100;
// Bounds what the rates give in one step, as after a long frame or a jump of the object. Bursts
// are not cut by it.
constexpr int kMostBirthsPerFrame = 200;

struct PlayingParticleSystems : std::vector<Ref<ParticleSystem>> {};

}  // namespace

ParticleSystem::ParticleSystem() {
    SetSortingOrder(kEffectsSortingOrder);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Base<Sortable>();
    fields.Setting("emission", &ParticleSystem::_emission);
    fields.Setting("motion", &ParticleSystem::_motion);
    fields.Setting("look", &ParticleSystem::_look);
    fields.Setting("simulationSpace", &ParticleSystem::_simulationSpace);
    fields.Setting("playOnAwake", &ParticleSystem::_playOnAwake);
    fields.State("emitting", &ParticleSystem::_emitting);
    fields.Operation("Play", &ParticleSystem::Play);
    fields.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::UpdateAll() {
    auto& systems = RunState::Of<PlayingParticleSystems>();
    // Listeners may start further systems, which are appended and so take part in this frame.
    const auto forEachPlaying = [&](const auto& action) {
        // The size is read anew each turn and the element fetched by index, because an append may
        // reallocate the list and would invalidate iterators.
        for (size_t i = 0; i < systems.size(); ++i) {  // NOLINT(modernize-loop-convert)
            ParticleSystem* system = systems[i].Get();
            if (system != nullptr && system->_playing) Guarded([&] { action(*system); });
        }
    };
    forEachPlaying([](ParticleSystem& system) { system.Step(Time::Delta()); });
    // A second pass, because a parent ends only with its children, and those may stand later in
    // the list and not have stepped yet.
    forEachPlaying([](ParticleSystem& system) { system.NoticeEnd(); });
    // `_listed` is set to `_playing` on the way, so a system that drops out can be listed again by
    // its next start.
    std::erase_if(systems,
                  [](const Ref<ParticleSystem>& system) { return !system || !(system->_listed = system->_playing); });
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    // `_playing` stays set, so the system is still stepped and its end announced once the last
    // particle is gone.
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->_emitting = false;
}

bool ParticleSystem::IsAlive() const {
    const auto isBusy = [](const ParticleSystem* system) { return system->_emitting || !system->Particles().empty(); };
    return isBusy(this) || std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), isBusy);
}

void ParticleSystem::SetSimulationSpace(SimulationSpace space) {
    if (space == _simulationSpace) return;
    // Converts the live particles from the old space into the new one, so this must go along with
    // the change of `_simulationSpace`.
    _cloud.Map(space == SimulationSpace::World ? EmitterToWorld() : EmitterToWorld().Inverse());
    _simulationSpace = space;
}

std::vector<ParticleCollisionEvent> ParticleSystem::GetCollisionEvents(const GameObject& other) const {
    std::vector<ParticleCollisionEvent> events;
    for (const ParticleHit& hit : _hits) {
        if (hit.object == &other) events.push_back(hit.event);
    }
    return events;
}

void ParticleSystem::Draw(Painter& painter, const Affine& view) const {
    if (!Particles().empty()) _cloud.Draw(painter, view * CloudToWorld());
}

void ParticleSystem::OnValidate() {
    // A cycle of no length would be over in every step, so the burst would come due each frame.
    if (_emission.looping && _emission.duration <= 0.0f) _emission.duration = 1.0f;
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) StartEmitting();
}

// Drops the particles at once and announces no end. `_listed` is left to the sweep in `UpdateAll`,
// so enabling again in the same frame does not list the system twice.
void ParticleSystem::OnDisable() {
    _emitting = false;
    _playing = false;
    _cloud.Particles().clear();
}

void ParticleSystem::StartEmitting() {
    if (_emitting || !IsActiveAndEnabled()) return;
    _emitting = true;
    _playing = true;
    _burstDue = true;
    // A delay of 0.5 starts the clock at -0.5, and births begin once it reaches 0.
    _cycleTime = -_emission.delay;
    _owed = 0.0f;
    // Without this, a restarted system would draw a trail from where it last emitted. It also
    // makes `EmitDue` measure the ground again.
    _lastOrigin.reset();
    // One draw for the whole run of the system, so that tuning an effect leaves the game's own luck as it was.
    _cloud.Seed(Random::Range(1, std::numeric_limits<int>::max()));
    if (!std::exchange(_listed, true)) RunState::Of<PlayingParticleSystems>().emplace_back(this);
}

void ParticleSystem::Step(float seconds) {
    // Comes before the early return, so hits never outlast the step that they belong to.
    _hits.clear();
    const bool inWorld = _simulationSpace == SimulationSpace::World;
    // Runs even when no time passes, so without a delay the burst appears in the very first step.
    if (_emitting) EmitDue(seconds, EmitterToWorld());
    if (Particles().empty() || seconds <= 0.0f) return;

    const Affine toWorld = CloudToWorld();
    // Gravity is turned from the world into the cloud's space. The ground is a height in the
    // world, so it applies to world simulation only.
    _cloud.Advance(seconds, {toWorld.Inverse().Vector(ParticleGravity()), inWorld ? _groundHeight : std::nullopt});
    if (_motion.collidesWith.IsEmpty()) return;
    Collide(toWorld);
    ReportHits();
}

void ParticleSystem::EmitDue(float seconds, const Affine& emitter) {
    if (!_lastOrigin && _motion.landing != ParticleMotion::Landing::None)
        _groundHeight = GroundHeightBelow(emitter.origin, _motion.landsOn);
    const Vec2 from = std::exchange(_lastOrigin, emitter.origin).value_or(emitter.origin);
    const int count = CountDue(seconds, glm::distance(from, emitter.origin));
    // Counting from 1 leaves out the previous origin: four births fall at 0.25, 0.5, 0.75 and 1 of
    // the way.
    for (int born = 1; born <= count; ++born) {
        // Births are spread along the way, so that a fast emitter leaves an even trail.
        const Vec2 origin = Lerp(from, emitter.origin, static_cast<float>(born) / static_cast<float>(count));
        // A local cloud already lives in the emitter's space, so its births need no transform;
        // `CloudToWorld` adds it later.
        _cloud.Emit(_simulationSpace == SimulationSpace::World ? Affine{emitter.x, emitter.y, origin} : Affine());
    }
}

int ParticleSystem::CountDue(float seconds, float travelled) {
    const float before = _cycleTime;
    _cycleTime += seconds;
    // Travel during the delay earns nothing, though `EmitDue` has already moved `_lastOrigin` on.
    if (_cycleTime < 0.0f) return 0;

    const float end = _emission.looping ? _cycleTime : std::min(_cycleTime, _emission.duration);
    // Only time inside the cycle counts. At rate 10 and duration 1, a one-shot step from 0.95 to
    // 1.05 earns 10 * 0.05 = 0.5.
    _owed += _emission.rate * std::max(end - std::max(before, 0.0f), 0.0f) + _emission.ratePerUnit * travelled;
    const float whole = std::floor(_owed);
    // Earning 0.3 a step gives one birth in the fourth, at 1.2, and keeps 0.2. Births above the
    // cap are dropped, not owed.
    _owed -= whole;
    const int count = static_cast<int>(std::min<float>(whole, kMostBirthsPerFrame)) + (_burstDue ? _emission.burst : 0);

    const bool cycleOver = _cycleTime >= _emission.duration;
    _burstDue = cycleOver;
    if (cycleOver) {
        _emitting = _emission.looping;
        // Keeps the overrun: a 1 second cycle that ends at 1.05 starts the next at 0.05.
        _cycleTime -= _emission.duration;
    }
    return count;
}

void ParticleSystem::Collide(const Affine& toWorld) {
    std::erase_if(_cloud.Particles(), [&](const Particle& particle) {
        // Traces the whole way of this step, so a fast particle cannot skip over a thin collider.
        const auto hit = TraceParticle(toWorld.Point(particle.previousPosition), toWorld.Point(particle.position),
                                       _motion.collidesWith);
        if (hit) _hits.push_back(*hit);
        return hit.has_value();
    });
}

void ParticleSystem::ReportHits() const {
    for (auto hit = _hits.begin(); hit != _hits.end(); ++hit) {
        // Listeners hear of each object once per step, however many particles hit it, and get the
        // single hits from `GetCollisionEvents`.
        const bool isFirstOnObject = std::ranges::find(_hits, hit->object, &ParticleHit::object) == hit;
        if (!isFirstOnObject || !hit->object) continue;
        for (auto* listener : GetGameObject().GetComponents<IParticleCollisionListener>()) {
            listener->OnParticleCollision(*hit->object);
        }
    }
}

void ParticleSystem::NoticeEnd() {
    if (IsAlive()) return;
    // Cleared before the listeners run, so one that plays the system again keeps it listed.
    _playing = false;
    for (auto* listener : GetGameObject().GetComponents<IParticleStopListener>()) listener->OnParticleSystemStopped();
}

Affine ParticleSystem::EmitterToWorld() const {
    const Transform& transform = GetTransform();
    // Taken without its sign, so a mirrored object does not get negative sizes.
    const float scale = std::abs(transform.WorldScale().x);
    const Vec2 origin = XY(transform.Position());
    if (_emission.upright) return Affine::From(origin, 0.0f, Vec2(scale));

    const Vec2 forward = XY(transform.Forward());
    // For a unit axis this is 1 in the plane and 0 straight along z; 0.5 is the halfway tilt of 45
    // degrees.
    if (SqrLength(forward) > 0.5f) return Affine::From(origin, Heading(forward), Vec2(scale));
    const Affine plane = Affine::From(transform);
    // Only the directions of the plane's axes are kept, and both get the same scale, so an uneven
    // one does not stretch particles.
    return {Normalized(plane.x) * scale, Normalized(plane.y) * scale, origin};
}

Affine ParticleSystem::CloudToWorld() const {
    return _simulationSpace == SimulationSpace::World ? Affine() : EmitterToWorld();
}

}  // namespace engine
