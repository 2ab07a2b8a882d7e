#pragma once

#include "engine/async/Tween.h"
#include "engine/ui/Image.h"
#include "game/slingshot/boss/RazirEvidadiBossHealth.h"

namespace game {

/// The boss's health bar, which bounces down to each new value.
class BossHealthUI : public Component {
public:
    static void Describe(Fields<BossHealthUI>& fields);

private:
    void OnValidate() override;
    void Start() override;
    void OnDestroy() override;

    void DamageTaken();

    Ref<Image> _healthBar;
    Ref<RazirEvidadiBossHealth> _bossHealth;
    Tween _healthTween;
};

}  // namespace game
