#pragma once

#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/core/Prelude.h"

namespace game {

class EntityInteractionController;

/// A belt that carries what lies on it along its right axis while it is activated. Its body is kinematic.
class EXP_Conveyor : public Component {
public:
    static void Describe(Fields<EXP_Conveyor>& fields);

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    float _speed = 5.0f;           // units per second
    float _animationSpeed = 1.0f;  // tiles per second; below 0 the picture runs to the right
    float _currentOffset = 0.0f;
    Ref<Renderer> _rend;
    Ref<Rigidbody> _rb;
    Ref<EntityInteractionController> _entityInteractionController;
    MaterialPropertyBlock _mpb;
};

}  // namespace game
