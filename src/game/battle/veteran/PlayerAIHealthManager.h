#pragma once

#include "engine/content/Template.h"
#include "game/core/Prelude.h"

namespace game {

/// Plain hit points for a state-machine soldier, with blood at each hit.
class PlayerAIHealthManager : public Component {
public:
    static void Describe(Fields<PlayerAIHealthManager>& fields);

    void TakeDamage(float damage, const Vec3& hitSpot, const GameObject& hitBodyPart, const GameObject& bullet);
    float GetHPPercent() const { return _hp / _maxHP; }

private:
    void OnValidate() override;
    void Start() override { _hp = _maxHP; }

    float _maxHP = 100.0f;
    float _hp = 100.0f;
    TemplateOf<> _bloodTemplate;
};

}  // namespace game
