/*
 * Keeps the health of one boss part and colours its renderers: a short red blink for a hit and a
 * steady pulse while the part is critical. The two share one tint, so a hit stops the pulse, and
 * the end of the blink starts it again if the part is still critical. Every colour change goes
 * through Tint, which remembers the last colour for the motions that start from it.
 */
#include "game/slingshot/boss/MegaBossPart.h"

#include "engine/content/Fields.h"

namespace game {
namespace {

constexpr Color kHitRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kBlinkSeconds = 0.1f;
constexpr float kPulseSeconds = 0.5f;  // each way

}  // namespace

void MegaBossPart::Describe(Fields<MegaBossPart>& fields) {
    fields.Setting("partHealth", &MegaBossPart::_partHealth);
    fields.Setting("renderers", &MegaBossPart::_renderers);
    fields.State("isCritical", &MegaBossPart::_isCritical);
}

void MegaBossPart::Hit(Brevmor2D& ragdoll, const Muscle2D& muscle) {
    _ragdoll = ragdoll;
    _bone = muscle.BoneType();
    // First, since the end of a blink starts the pulse again.
    _hitColorSequence.Complete();
    // The pulse would otherwise write its own colours over the blink.
    StopCriticalFlash();
    _hitColorSequence = Tween::Play(*this)
                            .Then(kBlinkSeconds, TintTowards(kHitRed))
                            .Then(kBlinkSeconds, TintTowards(kWhite))
                            .Call([this] {
                                Tint(kWhite);
                                // Asked when the blink ends and not when it begins, so a change of
                                // the critical state in between counts.
                                if (_isCritical) StartCriticalFlash();
                            });
}

bool MegaBossPart::HurtAndShouldDestroy() {
    _partHealth -= kDamagePerHit;
    // Exactly 0 counts as destroyed. A part with health for two and a half hits goes on the third,
    // and further hits give true again.
    return _partHealth <= 0.0f;
}

void MegaBossPart::SetCritical(bool critical, Color color) {
    // Stored before the pulse starts, because the pulse takes its colour from this field.
    _criticalFlashColor = color;
    _isCritical = critical;
    critical ? StartCriticalFlash() : StopCriticalFlash();
}

void MegaBossPart::StartCriticalFlash() {
    // A pulse that is already running goes on undisturbed instead of jumping back to white.
    if (_criticalColorSequence.IsActive()) return;
    Tint(kWhite);
    const auto tint = [this](Color color) { Tint(color); };
    // One round takes a second, half of it out and half back; it starts and ends in white, so the
    // restart does not show.
    _criticalColorSequence = Tween::Play(*this)
                                 .Then(kPulseSeconds, Between(kWhite, _criticalFlashColor, tint))
                                 .Then(kPulseSeconds, Between(_criticalFlashColor, kWhite, tint))
                                 .Loop(Tween::Looping::Restart);
}

void MegaBossPart::StopCriticalFlash() {
    if (!_criticalColorSequence.IsActive()) return;
    _criticalColorSequence.Kill();
    // Killing the pulse leaves the part at whatever blend it had reached, so it still has to fade
    // to white.
    Tween::Play(*this).Then(kBlinkSeconds, TintTowards(kWhite));
}

void MegaBossPart::Hide() {
    for (const auto& renderer : _renderers) renderer->SetEnabled(false);
}

void MegaBossPart::Tint(Color color) {
    // TintTowards reads this as its starting colour, so it must match what the renderers show.
    _tint = color;
    for (const auto& renderer : _renderers) renderer->OwnMaterial()->SetColor(color);
}

// From the tint that the part has when the motion starts, so that a later stage picks up where the last one ended.
Motion MegaBossPart::TintTowards(Color color) {
    return Towards([this] { return _tint; }, color, [this](Color blend) { Tint(blend); });
}

}  // namespace game
