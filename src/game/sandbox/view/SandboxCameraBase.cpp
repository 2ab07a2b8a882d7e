/*
 * Input handling in the derived cameras ends in Pinch and Pan here. Pinch only changes
 * _targetZoom, and the lens moves when EaseZoom is called each frame, while Pan shifts the follow
 * object at once. Awake must run before either zoom method, since it finds the lens and sets the
 * first target.
 */
#include "game/sandbox/view/SandboxCameraBase.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "game/core/NeededSettings.h"

namespace game {

void SandboxCameraBase::Describe(Fields<SandboxCameraBase>& fields) {
    fields.Setting("virtualCamera", &SandboxCameraBase::_virtualCamera);
    fields.Setting("followObject", &SandboxCameraBase::_followObject);
    fields.Setting("touchPanMultiplier", &SandboxCameraBase::_touchPanMultiplier);
    fields.Setting("zoomLerpSpeed", &SandboxCameraBase::_zoomLerpSpeed, Range::Above(0));
    fields.Setting("minMaxZoom", &SandboxCameraBase::_minMaxZoom, Range::Above(0));
    fields.State("targetZoom", &SandboxCameraBase::_targetZoom);
    fields.Operation("SetTarget", &SandboxCameraBase::SetTarget);
}

void SandboxCameraBase::OnValidate() {
    RequireSettings({{"virtualCamera", _virtualCamera}, {"followObject", _followObject}});
    if (GetComponent<VirtualCamera>() == nullptr) {
        throw ContentError("a sandbox camera needs a VirtualCamera beside it");
    }
    // Left out, the zoom range is empty, and the first pinch would shrink the view to nothing.
    if (!(_minMaxZoom.x > 0.0f && _minMaxZoom.x <= _minMaxZoom.y)) {
        throw ContentError("minMaxZoom needs a least zoom above 0 and a most zoom no smaller");
    }
}

void SandboxCameraBase::Inject(Container& container) {
    _touchManager = &container.Resolve<TouchManager>();
}

void SandboxCameraBase::Awake() {
    _vcam = &RequireComponent<VirtualCamera>();
    // Starting from the lens's own size means nothing eases until the first pinch.
    _targetZoom = _vcam->OrthographicSize();
}

void SandboxCameraBase::EaseZoom(float seconds) const {
    // Covers a share of the remaining gap: at speed 10 and a frame of 0.02 seconds, a fifth of it.
    _vcam->SetOrthographicSize(Lerp(_vcam->OrthographicSize(), _targetZoom, _zoomLerpSpeed * seconds));
}

// Spreading the fingers from 0.2 to 0.4 gives a ratio of 0.5, so a target of 6 becomes 3 and the
// view closes in. A zero previousDistance would drop the target to the least zoom, so callers must
// filter it out.
void SandboxCameraBase::Pinch(const Vec2& previousDistance, const Vec2& currentDistance) {
    if (IsNearZero(currentDistance)) return;
    const float ratio = glm::length(previousDistance) / glm::length(currentDistance);
    _targetZoom = Clamp(ratio * _targetZoom, _minMaxZoom.x, _minMaxZoom.y);
}

void SandboxCameraBase::Pan(const Vec2& travel) const {
    // The follow object moves against the fingers, which makes the world appear to move with them.
    _followObject->SetPosition(_followObject->Position() - WithZ(travel * _touchPanMultiplier));
}

}  // namespace game
