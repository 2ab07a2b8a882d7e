/*
 * Turns a finger's place along the handle's parent into a fraction from 0 to 1 and shows it by
 * moving anchors. A press and its later moves go through OnPressMove to SetValue, which moves the
 * handle before it raises the event.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiArea.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Setting("value", &Slider::_value, Range::Fraction());
    fields.Setting("fill", &Slider::_fill);
    fields.Setting("handle", &Slider::_handle);
    fields.Setting("onValueChanged", &Slider::OnValueChanged);
    fields.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (value == _value) return;
    _value = value;
    ShowValue();
    OnValueChanged.Raise(_value);
}

void Slider::OnValidate() {
    // OnPressMove dereferences the handle's parent, so both must exist.
    if (!_handle || _handle->GetGameObject().Parent() == nullptr) throw ContentError("a slider needs a handle");
    ShowValue();
}

void Slider::OnPressMove(const Pointer& pointer) {
    const UiArea track = UiArea::Of(*_handle->GetGameObject().Parent());
    if (!IsActiveAndEnabled() || track.rect.width <= 0.0f) return;
    // On a track 200 wide whose x is -100, a finger at local x 50 gives (50 + 100) / 200 = 0.75.
    SetValue((track.FromScreen(pointer.position).x - track.rect.x) / track.rect.width);
}

void Slider::ShowValue() {
    _handle->SetAnchors({_value, 0.5f}, {_value, 0.5f});
    if (_fill) _fill->SetAnchors({0.0f, 0.0f}, {_value, 1.0f});
}

}  // namespace engine
