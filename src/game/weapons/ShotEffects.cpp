/*
 * Supplies the muzzle flash, the thrown shell case and the small turn that scatters cases and
 * bullets alike.
 */
#include "game/weapons/ShotEffects.h"

#include "engine/base/Random.h"
#include "game/core/MeanOfTwoDraws.h"

namespace game {
namespace {

constexpr float kCaseScatter = 5.0f;  // degrees
constexpr float kMinCaseImpulse = 0.003f;
constexpr float kMaxCaseImpulse = 0.005f;
constexpr float kCaseLifetime = 6.0f;

}  // namespace

void ReplayMuzzleFlash(GameObject& muzzle) {
    // Switched off first, since a flash object that is still active would not be activated anew.
    muzzle.SetActive(false);
    muzzle.SetActive(true);
}

void ThrowCase(const TemplateOf<Rigidbody>& shellCase, const Transform& port, Transform* parent) {
    Rigidbody& body = Instantiate(shellCase, {port.Position(), port.Rotation(), parent});
    // Turned before the push, because the force is relative to the body and follows its tilted up
    // axis.
    TurnAboutOwnZ(body.GetTransform(), MeanOfTwoDraws({-kCaseScatter, kCaseScatter}));
    body.GetGameObject().SetActive(true);
    body.AddRelativeForce(kUp * Random::Range(kMinCaseImpulse, kMaxCaseImpulse), ForceMode::Impulse);
    Destroy(body.GetGameObject(), kCaseLifetime);
}

void TurnAboutOwnZ(Transform& transform, float degrees) {
    // Multiplying on the right turns about the transform's own z axis; on the left it would be the
    // world's.
    transform.SetRotation(transform.Rotation() * AngleAxis(degrees, kForward));
}

}  // namespace game
