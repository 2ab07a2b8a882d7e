#pragma once

#include "engine/base/Event.h"
#include "engine/ui/PointerListeners.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A value from 0 to 1 that follows a finger from left to right across the handle's parent.
class Slider : public Component, public IPressListener {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return _value; }
    /// Raises `OnValueChanged` if the value, clamped, is a new one.
    void SetValue(float value);

    Event<float> OnValueChanged;

private:
    void OnValidate() override;

    void OnPress(const Pointer& pointer) override { OnPressMove(pointer); }
    void OnPressMove(const Pointer& pointer) override;
    void ShowValue();

    float _value = 1.0f;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace engine
