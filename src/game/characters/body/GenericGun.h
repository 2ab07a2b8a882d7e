#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/Prelude.h"

namespace game {

/// A gun that needs no holder, magazine or data asset: it shoots copies of a template whenever it is told to.
class GenericGun : public Component {
public:
    static void Describe(Fields<GenericGun>& fields);

    /// Does nothing until `_timeOfFire` has passed since the last shot.
    void fire();

private:
    void OnValidate() override;
    void Update() override;

    Ref<AudioSource> _asShot;
    const AudioClip* _acShot = nullptr;
    Ref<Transform> _muzzlePoint;  // its object is the flash
    Ref<Transform> _caseDropPoint;
    TemplateOf<> _pfbBullet;
    TemplateOf<Rigidbody> _pfbCase;
    float _timeOfFire = 0.5f;  // seconds
    float _accuracy = 5.0f;    // the widest miss, in degrees
    int _burstSize = 1;
    float _timer = 0.0f;
};

}  // namespace game
