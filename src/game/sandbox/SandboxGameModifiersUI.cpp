/*
 * Turns two slider values into the global gravity and time scale. Start records the physics step
 * and then listens to the sliders; OnDestroy stops listening and restores the upper ends of both
 * ranges, because these settings are global and would outlast the panel.
 */
#include "game/sandbox/SandboxGameModifiersUI.h"

#include "engine/content/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "game/core/NeededSettings.h"

namespace game {
namespace {

constexpr float kNormalGravity = -9.81f;
// The physics step grows with the time scale; at this one it is ten times its usual length.
constexpr float kFastestTime = 10.0f;

}  // namespace

void SandboxGameModifiersUI::Describe(Fields<SandboxGameModifiersUI>& fields) {
    fields.Setting("minMaxGravity", &SandboxGameModifiersUI::_minMaxGravity);
    fields.Setting("gravitySlider", &SandboxGameModifiersUI::_gravitySlider);
    fields.Setting("minMaxTime", &SandboxGameModifiersUI::_minMaxTime, Range::Above(0, kFastestTime));
    fields.Setting("timeSlider", &SandboxGameModifiersUI::_timeSlider);
}

// Changes only the y of gravity and keeps x and z as they are.
void SandboxGameModifiersUI::GravityValueChanged(float value) const {
    Vec3 gravity = Physics3D::Gravity();
    gravity.y = Lerp(_minMaxGravity.x, _minMaxGravity.y, value);
    Physics3D::SetGravity(gravity);
}

// The step is derived from the recorded one, so repeated changes don't compound. With a range of
// 0.2 to 1 and a recorded step of 0.02, a value of 0.5 gives a scale of 0.6 and a step of 0.012.
void SandboxGameModifiersUI::TimeValueChanged(float value) const {
    Time::SetScale(Lerp(_minMaxTime.x, _minMaxTime.y, value));
    Time::SetStepLength(Time::Scale() * _originalFixedTimeStep);
}

void SandboxGameModifiersUI::OnValidate() {
    RequireSettings({{"gravitySlider", _gravitySlider}, {"timeSlider", _timeSlider}});
    const Vec2 unset(1.0f);
    if (_minMaxGravity == unset && _minMaxTime == unset) _minMaxGravity = Vec2(kNormalGravity);
}

void SandboxGameModifiersUI::Start() {
    _originalFixedTimeStep = Time::StepLength();
    _gravitySlider->OnValueChanged.Add(this, &SandboxGameModifiersUI::GravityValueChanged);
    _timeSlider->OnValueChanged.Add(this, &SandboxGameModifiersUI::TimeValueChanged);
}

void SandboxGameModifiersUI::OnDestroy() {
    // A zero step means that Start never ran, and restoring from it would set the physics step to
    // zero.
    if (_originalFixedTimeStep == 0.0f) return;
    if (_gravitySlider) _gravitySlider->OnValueChanged.RemoveAll(this);
    if (_timeSlider) _timeSlider->OnValueChanged.RemoveAll(this);
    TimeValueChanged(1.0f);
    GravityValueChanged(1.0f);
}

}  // namespace game
