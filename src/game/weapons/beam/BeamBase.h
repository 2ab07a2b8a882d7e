#pragma once

#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Prelude.h"

namespace game {

/// A beam's timing, in seconds of game time.
struct BeamWeaponData {
    static void Describe(Fields<BeamWeaponData>& fields);

    float cooldown = 0.0f;
    float emissionDuration = 0.0f;
};

/// A 2D laser that shines for a while and then cools down. It stops at the first thing in its way and kills it.
class BeamBase : public Component {
public:
    /// How far the beam hits, however long its line is.
    static constexpr float kReach = 50.0f;

    static void Describe(Fields<BeamBase>& fields);

    void Init(LayerMask hittableLayers) { _hittableLayers = hittableLayers; }
    bool CanUse() const { return !_coolingDown; }
    bool IsShooting() const { return _shootingCancellation && !_shootingCancellation->IsCancelled(); }
    void TryUse();
    /// No cooldown follows.
    void StopShootImmediately();

    Event<> OnCooldownComplete;

private:
    void OnValidate() override;
    void Awake() override;

    Task<> Shoot();
    Task<> CoolDown();
    void CastRay();

    BeamWeaponData _beamData;
    Ref<LineRenderer> _beamRenderer;  // from the muzzle to the far end, in its own space

    Vec3 _startBeamEndPoint;
    LayerMask _hittableLayers;
    std::optional<CancellationSource> _shootingCancellation;
    bool _coolingDown = false;
};

}  // namespace game
