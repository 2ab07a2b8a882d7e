#pragma once

#include "engine/content/Template.h"
#include "game/core/Prelude.h"

namespace game {

class BulletBase;

/// What a gun or a character fires.
class BulletDataSO : public Asset {
public:
    static void Describe(Fields<BulletDataSO>& fields);

    const TemplateOf<BulletBase>& BulletTemplate() const { return _bulletTemplate; }
    /// Units per second.
    float BulletSpeed() const { return _bulletSpeed; }
    /// The mass that a sweeping bullet pushes with.
    float BulletImaginaryPushMass() const { return _bulletImaginaryPushMass; }
    /// Seconds until a bullet that has hit nothing vanishes.
    float DespawnTime() const { return _despawnTime; }

private:
    void OnValidate() override;

    TemplateOf<BulletBase> _bulletTemplate;
    float _bulletSpeed = 0.0f;
    float _bulletImaginaryPushMass = 0.0f;
    float _despawnTime = 0.0f;
};

}  // namespace game
