#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/inject/Contracts.h"
#include "engine/scene/Screen.h"
#include "game/core/TouchManager.h"

namespace game {

/// What the sandbox's two cameras share: a follow object that pans the view, and a lens that eases to a pinched zoom.
class SandboxCameraBase : public Component, public Injectable, public IDisposable {
public:
    static void Describe(Fields<SandboxCameraBase>& fields);

    void Inject(Container& container) override;
    void SetTarget(Transform& target) { _virtualCamera->SetFollow(&target); }

protected:
    explicit SandboxCameraBase(float zoomLerpSpeed) : _zoomLerpSpeed(zoomLerpSpeed) {}

    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override { Dispose(); }

    float TargetZoom() const { return _targetZoom; }
    void EaseZoom(float seconds) const;
    /// Takes the separation of two fingers in two frames. Fingers on one point leave the zoom alone.
    void Pinch(const Vec2& previousDistance, const Vec2& currentDistance);
    /// Moves the view so that the world goes with fingers that travelled this many screen heights.
    void Pan(const Vec2& travel) const;
    /// A point on the screen in screen heights: one unit on both axes, so that a wide screen pans as far up as across.
    static Vec2 InScreenHeights(const Vec2& pixels) { return pixels / Screen::Size().y; }

    Ref<TouchManager> _touchManager;
    Ref<Transform> _followObject;

private:
    Ref<VirtualCamera> _virtualCamera;
    Ref<VirtualCamera> _vcam;          // on this object
    float _touchPanMultiplier = 1.0f;  // world units for a screen height of travel at the starting zoom
    float _zoomLerpSpeed;
    Vec2 _minMaxZoom;  // orthographic sizes
    float _targetZoom = 0.0f;
};

}  // namespace game
