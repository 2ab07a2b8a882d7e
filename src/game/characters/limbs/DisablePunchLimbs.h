#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/physics3d/Collider.h"
#include "game/characters/soldier/SoldierAnimationController.h"

namespace game {

/// Takes the hitbox of a lost arm out of a soldier's punches. `BodyHealth` is the class of its whole-body health.
template <class BodyHealth>
class DisablePunchLimbs : public Component {
public:
    static void Describe(Fields<DisablePunchLimbs>& fields) { fields.Setting("health", &DisablePunchLimbs::_health); }

protected:
    /// The right fist comes first and the left one last.
    using Hitboxes = std::vector<Ref<Collider>>;

    /// Null when the soldier has no such list.
    virtual Hitboxes* PunchHitboxes() {
        auto* animations = GetComponent<SoldierAnimationController>();
        return animations != nullptr ? &animations->PunchHitboxes() : nullptr;
    }

private:
    void OnValidate() override {
        if (!_health) throw ContentError("DisablePunchLimbs needs the health of the whole body");
    }

    void Start() override {
        _health->OnDetachedArmL.Add(this, &DisablePunchLimbs::DetachedArmL);
        _health->OnDetachedArmR.Add(this, &DisablePunchLimbs::DetachedArmR);
    }

    void DetachedArmL() {
        if (auto* hitboxes = PunchHitboxes(); hitboxes != nullptr && !hitboxes->empty()) hitboxes->back() = nullptr;
    }

    void DetachedArmR() {
        if (auto* hitboxes = PunchHitboxes(); hitboxes != nullptr && !hitboxes->empty()) hitboxes->front() = nullptr;
    }

    Ref<BodyHealth> _health;
};

}  // namespace game
