#include "game/weapons/bullets/VeskoPlayRocket.h"

#include "engine/async/Routines.h"
#include "engine/content/Fields.h"
#include "game/weapons/explosions/VeskoExplosion.h"

namespace game {

void VeskoPlayRocket::Describe(Fields<VeskoPlayRocket>& fields) {
    fields.Base<VeskoPlayBullet>();
    fields.Setting("explosion", &VeskoPlayRocket::_explosion);
}

void VeskoPlayRocket::OnValidate() {
    VeskoPlayBullet::OnValidate();
    if (!_explosion) throw ContentError("a rocket needs its explosion");
}

void VeskoPlayRocket::HandleRealHit(const RaycastHit& hit) {
    VeskoPlayBullet::HandleRealHit(hit);
    Log::Debug("We should explode");
    _explosion->SetParticleManager(_particlesManager.Get());
    _explosion->Detonate(GetTransform().Position() + Normalized(_vel) * hit.distance);
}

void VeskoPlayRocket::Vanish() {
    StartRoutine(*this, VanishAfterBlast());
}

// The blast waits for a physics step, and would never come if the rocket took its explosion with it before that.
Task<> VeskoPlayRocket::VanishAfterBlast() {
    co_await WaitUntil([this] { return !_explosion || _explosion->HasDetonated(); });
    VeskoPlayBullet::Vanish();
}

}  // namespace game
