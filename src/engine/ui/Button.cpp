/*
 * Turns a finger's press into a click and keeps the pressed look. OnPress decides whether the
 * finger holds the button, OnPressMove tracks whether it is still over it, and OnRelease raises
 * OnClick if it was over it at the end. Update lets the look fall back once the finger has lifted
 * or slipped off.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiArea.h"

namespace engine {
namespace {

constexpr float kButtonRiseTime = 0.12f;  // seconds of real time
constexpr float kButtonSlack = 12.0f;     // canvas units by which a pressing finger may slip off

}  // namespace

void Button::Describe(Fields<Button>& fields) {
    fields.Setting("interactable", &Button::_interactable);
    fields.Setting("pressedSprite", &Button::_pressedSprite);
    fields.Setting("pressedShift", &Button::_pressedShift);
    fields.Setting("pressedScale", &Button::_pressedScale, Range::Above(0));
    fields.Setting("disabledOpacity", &Button::_disabledOpacity, Range::Fraction());
    fields.Setting("clickSound", &Button::_clickSound);
    fields.Setting("onClick", &Button::OnClick);
    fields.Operation("SetInteractable", &Button::SetInteractable);
}

void Button::Update() {
    if (_pressDepth > 0.0f && !_fingerIsOver) {
        // The way back from depth 1 takes 0.12 s; the pressed sprite is dropped halfway, at depth
        // 0.5.
        ShowPressDepth(MoveTowards(_pressDepth, 0.0f, Time::RealDelta() / kButtonRiseTime));
    }
}

void Button::OnDisable() {
    _held = false;
    _fingerIsOver = false;
    ShowPressDepth(0.0f);
}

void Button::OnPress(const Pointer& pointer) {
    _held = CanClick();
    OnPressMove(pointer);
}

void Button::OnPressMove(const Pointer& pointer) {
    _fingerIsOver = _held && IsUnder(pointer);
    if (_fingerIsOver) ShowPressDepth(1.0f);
}

void Button::OnRelease(const Pointer& /*pointer*/, bool completed) {
    _held = false;
    // The flag is cleared before any early return, or Update would hold the button down after the
    // finger has gone. CanClick is asked again because the button may have been disabled during
    // the press.
    if (!std::exchange(_fingerIsOver, false) || !completed || !CanClick()) return;
    if (_clickSound != nullptr) AudioOutput::Get().Play(*_clickSound);
    OnClick.Raise();
}

bool Button::IsUnder(const Pointer& pointer) const {
    const UiArea area = UiArea::Of(GetGameObject());
    // Negative insets grow the rectangle, here by 12 units on each side.
    return Insets(Vec4(-kButtonSlack)).Shrink(area.rect).Contains(area.FromScreen(pointer.position));
}

void Button::ShowPressDepth(float depth) {
    _pressDepth = depth;
    _looksPressed = depth > 0.5f;
    if (auto* face = GetComponent<Image>()) face->SetOverrideSprite(_looksPressed ? _pressedSprite : nullptr);
}

}  // namespace engine
