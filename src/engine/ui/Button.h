#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerListeners.h"

namespace engine {

/// Clicks when a finger that went down on it lifts over it. Its looks leave its transform and colours alone.
class Button : public Component, public IPressListener {
public:
    static void Describe(Fields<Button>& fields);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool CanClick() const { return _interactable && IsActiveAndEnabled(); }

    /// How the button and all below it are drawn now.
    float LookScale() const { return Lerp(1.0f, _pressedScale, _pressDepth); }
    float LookOpacity() const { return _interactable ? 1.0f : _disabledOpacity; }
    /// How far its children are moved, to stay on the pressed face.
    Vec2 FaceShift() const { return _looksPressed ? _pressedShift : Vec2(); }

    Event<> OnClick;

private:
    void Update() override;
    void OnDisable() override;

    void OnPress(const Pointer& pointer) override;
    void OnPressMove(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool completed) override;

    bool IsUnder(const Pointer& pointer) const;
    void ShowPressDepth(float depth);

    bool _interactable = true;
    const Sprite* _pressedSprite = nullptr;  // for the image on the same object
    Vec2 _pressedShift;
    float _pressedScale = 0.95f;
    float _disabledOpacity = 0.45f;
    const AudioClip* _clickSound = nullptr;

    bool _held = false;
    bool _fingerIsOver = false;
    float _pressDepth = 0.0f;  // 1 while pressed, then falls back, so that the shortest tap is seen too
    bool _looksPressed = false;
};

}  // namespace engine
