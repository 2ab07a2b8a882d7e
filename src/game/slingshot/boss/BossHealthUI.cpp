/*
 * Follows the boss's damage event and moves the bar to the current health over one second,
 * listening from Start until it is destroyed.
 */
#include "game/slingshot/boss/BossHealthUI.h"

#include "engine/content/Fields.h"

namespace game {

void BossHealthUI::Describe(Fields<BossHealthUI>& fields) {
    fields.Setting("healthBar", &BossHealthUI::_healthBar);
    fields.Setting("bossHealth", &BossHealthUI::_bossHealth);
}

void BossHealthUI::OnValidate() {
    if (!_healthBar || !_bossHealth) {
        throw ContentError("a boss's health bar needs its \"healthBar\" and \"bossHealth\"");
    }
}

void BossHealthUI::Start() {
    _bossHealth->OnDamageEvent.Add(this, &BossHealthUI::DamageTaken);
}

void BossHealthUI::OnDestroy() {
    // The boss may be gone before its bar is.
    if (_bossHealth) _bossHealth->OnDamageEvent.Remove(this, &BossHealthUI::DamageTaken);
}

void BossHealthUI::DamageTaken() {
    constexpr float kSeconds = 1.0f;
    const auto fill = [this](float amount) { _healthBar->SetFillAmount(amount); };
    // A bar on its way from 0.8 to 0.6 that is caught at 0.7 drops that motion and runs from 0.7
    // to the new value, so it never jumps and two motions never compete.
    _healthTween.Kill();
    _healthTween = Tween::Play(*this).Then(
        kSeconds, Between(_healthBar->FillAmount(), _bossHealth->CurrentHealthPercent(), fill), Ease::OutBounce);
}

}  // namespace game
