#pragma once

#include "engine/content/Template.h"
#include "engine/physics3d/RaycastHit.h"
#include "game/core/Prelude.h"

namespace game {

/// A bullet that needs no shooter or data asset. It wounds body parts, pushes bodies and knows no health.
class GenericBullet : public Component {
public:
    static void Describe(Fields<GenericBullet>& fields);

private:
    void OnValidate() override;
    void Awake() override;
    void Update() override;

    void Hit(const RaycastHit& hit);

    float _speed = 30.0f;
    float _force = 100.0f;  // impulse
    TemplateOf<> _pfbExp;   // optional; left wherever it hits
    TemplateOf<> _pfbBlood;
    TemplateOf<> _pfbRic;  // the ricochet off anything but a body part
    LayerMask _layers;
};

}  // namespace game
