#pragma once

#include "engine/ui/Slider.h"
#include "game/core/Prelude.h"

namespace game {

/// The sliders for time and gravity. Both go back to the upper ends of their ranges when the scene ends.
class SandboxGameModifiersUI : public Component {
public:
    static void Describe(Fields<SandboxGameModifiersUI>& fields);

    void GravityValueChanged(float value) const;
    /// The physics step shrinks with the time scale, so that slow motion stays smooth.
    void TimeValueChanged(float value) const;

private:
    void OnValidate() override;
    void Start() override;
    void OnDestroy() override;

    Vec2 _minMaxGravity{1.0f};  // of gravity's y
    Ref<Slider> _gravitySlider;
    Vec2 _minMaxTime{1.0f};
    Ref<Slider> _timeSlider;
    float _originalFixedTimeStep = 0.0f;  // 0 until the panel has started
};

}  // namespace game
