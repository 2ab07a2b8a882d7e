/*
 * Moves the belt's picture in Update and its kinematic body in FixedUpdate, both while the entity
 * is toggled active. The two speeds are independent, so changing one leaves the other as it is.
 */
#include "game/weapons/machinery/EXP_Conveyor.h"

#include "engine/content/Fields.h"
#include "game/entities/EntityInteractionController.h"

namespace game {

void EXP_Conveyor::Describe(Fields<EXP_Conveyor>& fields) {
    fields.Setting("speed", &EXP_Conveyor::_speed);
    fields.Setting("animationSpeed", &EXP_Conveyor::_animationSpeed);
    fields.State("currentOffset", &EXP_Conveyor::_currentOffset);
}

void EXP_Conveyor::Awake() {
    _rend = RequireComponent<Renderer>();
    _rb = RequireComponent<Rigidbody>();
    _entityInteractionController = RequireComponent<EntityInteractionController>();
    _mpb = _rend->GetPropertyBlock();
}

void EXP_Conveyor::Update() {
    if (!_entityInteractionController->IsActivateToggled()) return;
    // The wrap keeps the offset below one tile: 0.9 + 0.3 gives 0.2. A negative speed gives
    // offsets between -1 and 0.
    _currentOffset = std::fmod(_currentOffset + _animationSpeed * Time::Delta(), 1.0f);
    _rend->OwnMaterial()->SetVector("_MainTexOffset", Vec4(_currentOffset, 0.0f, 0.0f, 0.0f));
    _rend->SetPropertyBlock(_mpb);
}

// Jumping back and then gliding forward gives the surface a speed while the belt ends each step where it began.
void EXP_Conveyor::FixedUpdate() {
    if (!_entityInteractionController->IsActivateToggled() || _entityInteractionController->IsDragging()) return;
    const Vec3 home = _rb->Position();
    // At speed 5 and a step of 0.02 s the body jumps back 0.1, and gliding home within that step
    // makes 5 units per second.
    _rb->SetPosition(home - _rb->Rotation() * kRight * (_speed * Time::StepLength()));
    _rb->MovePosition(home);
}

}  // namespace game
