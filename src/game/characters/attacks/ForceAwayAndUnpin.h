#pragma once

#include "engine/physics3d/BoxCollider.h"
#include "game/core/Prelude.h"

namespace game {

class SpawnableEntity;

/// A shock wave: a box swept outward that pushes every body in it, on every frame, and makes ragdolls go limp.
class ForceAwayAndUnpin : public Component {
public:
    static void Describe(Fields<ForceAwayAndUnpin>& fields);

    /// The wave starts where the collider is now, and keeps its full length until it is stopped.
    void GrowToFullSizeOverTime(float time);
    /// A wave that is still growing runs to its end.
    void StopCasting();

private:
    void OnValidate() override;
    void Start() override;
    void Update() override;

    void Sweep(float length) const;

    LayerMask _triggerableLayers;
    Ref<BoxCollider> _colliderTrigger;  // gives the box, and with its right axis the direction
    float _knockbackForce = 100.0f;     // the impulse of one sweep
    Ref<SpawnableEntity> _mySpawnableEntity;
    float _maxCastDist = 0.0f;
    Vec3 _castOrigin;
    Quat _castRotation;
    Vec3 _castHalfExtents;
    Vec3 _castDirection;
    bool _continueCasting = false;
    bool _startedNewCast = false;
};

}  // namespace game
