/*
 * Turns an entity's selection, recent blows and lost health into one set of material properties
 * and writes it to the entity's renderers. Damage events and hard collisions merely reset a timer;
 * Update advances it, has CurrentLook compute the properties from the palette, and touches the
 * renderers when the result has changed. Start pairs each renderer with a property block at the
 * same index, and Update relies on that pairing.
 */
#include "game/entities/looks/EntityColorChanger.h"

#include "engine/content/Fields.h"
#include "game/entities/EntityInteractionController.h"
#include "game/entities/looks/EntityColorsSO.h"

namespace game {
namespace {

/// The kinetic energy, or the value that content reports, above which an impact flashes.
constexpr float kFlashingImpact = 10.0f;

}  // namespace

void EntityColorChanger::Describe(Fields<EntityColorChanger>& fields) {
    fields.Setting("rb", &EntityColorChanger::_rb);
    fields.Setting("animateDamage", &EntityColorChanger::_animateDamage);
    fields.Setting("health", &EntityColorChanger::_health);
    fields.Setting("entity", &EntityColorChanger::_entity);
    fields.Setting("renderer", &EntityColorChanger::_renderer);
    fields.Setting("renderers", &EntityColorChanger::_renderers);
    fields.State("grDamageAnimationTimer", &EntityColorChanger::_grDamageAnimationTimer);
    fields.State("isFlesh", &EntityColorChanger::_isFlesh);
    fields.Operation("OnCollisionF", &EntityColorChanger::OnCollisionF);
}

void EntityColorChanger::HealthOnOnDamageEvent(float /*damage*/, DamageType /*damageType*/) {
    _grDamageAnimationTimer = 0.0f;
}

void EntityColorChanger::OnCollisionF(float f) {
    // The comparison is strict: an impact of exactly 10 does not flash.
    if (f > kFlashingImpact) _grDamageAnimationTimer = 0.0f;
}

void EntityColorChanger::OnValidate() {
    if (!_rb) _rb = GetComponent<Rigidbody>();
    if (!_health) _health = GetComponent<VeskoPlayHealth>();
    if (!_entity) _entity = GetComponent<SpawnableEntity>();
    // Renderers named in content win. Otherwise the whole hierarchy is searched, inactive objects
    // included, so parts that are switched on later are coloured too.
    if (_renderer || !_renderers.empty()) return;
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) _renderers.emplace_back(renderer);
}

void EntityColorChanger::Start() {
    // A single renderer is moved into the list, so that the rest of the code has one case to
    // handle.
    if (_renderer) _renderers.push_back(std::exchange(_renderer, nullptr));
    for (const Ref<Renderer>& renderer : _renderers) {
        // An unset renderer still gets a block, which keeps both vectors at the same length and
        // index.
        _mpbs.push_back(renderer ? renderer->GetPropertyBlock() : MaterialPropertyBlock());
    }
    _isFlesh = _entity && _entity->IsFlesh();
    if (_health) _health->OnDamageEvent.Add(this, &EntityColorChanger::HealthOnOnDamageEvent);
}

void EntityColorChanger::Update() {
    // Templates are shared with the battle, whose entities get no palette.
    if (!_entity || _entity->EntityColors() == nullptr) return;
    // Advancing before the look is computed means a flash is first drawn one frame's time into its
    // gradient.
    _grDamageAnimationTimer += Time::Delta();
    const MaterialPropertyBlock look = CurrentLook(*_entity->EntityColors());
    if (look == _shownLook) return;  // most frames: the blocks would come out as they are
    _shownLook = look;
    for (size_t i = 0; i < _mpbs.size(); ++i) {
        // Laid over the former block, so properties that the look does not set keep the values
        // read from the renderer in Start.
        MaterialPropertyBlock next = look.Over(_mpbs[i]);
        if (next == _mpbs[i]) continue;  // the renderer holds it already, and only this sets its block
        _mpbs[i] = std::move(next);
        if (_renderers[i]) _renderers[i]->SetPropertyBlock(_mpbs[i]);
    }
}

void EntityColorChanger::OnCollisionEnter(const Collision& collision) {
    if (!_rb) return;
    // Half the mass times the squared speed: a mass of 2 at speed 4 gives 16 and flashes, at speed
    // 3 it gives 9 and does not.
    const float energy = 0.5f * _rb->Mass() * SqrLength(_rb->Velocity());
    OnCollisionF(energy);
    if (collision.rigidbody == nullptr || collision.rigidbody->IsKinematic()) return;
    // The other body is judged by this body's energy, so a resting entity flashes when something
    // hits it hard.
    if (auto* other = collision.rigidbody->GetComponent<EntityColorChanger>()) other->OnCollisionF(energy);
}

void EntityColorChanger::OnDestroy() {
    if (_health) _health->OnDamageEvent.Remove(this, &EntityColorChanger::HealthOnOnDamageEvent);
}

MaterialPropertyBlock EntityColorChanger::CurrentLook(const EntityColorsSO& palette) const {
    MaterialPropertyBlock look;
    const Ref<EntityInteractionController> controller = _entity->GetEntityInteractionManager();
    const bool selected = controller && controller->IsSelectToggled();
    look.SetFloat("_OutlineWidth", selected ? 1.0f : 0.0f);
    // The colour follows the clock, so a selected entity's look usually differs from frame to
    // frame and gets past the comparison in Update.
    if (selected) look.SetColor("_OutlineColor", palette.GrOutlineAnimation().Evaluate(Repeat(Time::Now(), 1.0f)));

    // With a flash time of 0.5 seconds, a timer at 0.1 reads the gradient at 0.2. Once the time is
    // over, or with the animation switched off, the gradient's end value stays.
    const float flash = _animateDamage ? Clamp01(_grDamageAnimationTimer / palette.GrDamageAnimationTime()) : 1.0f;
    look.SetColor("_ColorAdd", palette.GrDamageAnimation().Evaluate(flash));

    if (_health) {
        // The worse of the two health values counts: 0.8 and 0.5 give a loss of 0.5.
        const float lost = 1.0f - std::min(_health->CurrentHealthPercent(), _health->CurrentFragileHealthPercent());
        look.SetColor("_ColorMul",
                      (_isFlesh ? palette.GRBodyHPState() : palette.GRConstructionHPState()).Evaluate(lost));
    }
    return look;
}

}  // namespace game
