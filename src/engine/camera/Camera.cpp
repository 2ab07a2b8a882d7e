/*
 * Converts between screen pixels and world units for an orthographic view and keeps the list of
 * enabled cameras. Enabling appends a camera and disabling removes it, so the back of the list is
 * the main one. The conversions take the screen's middle as the camera's position and share one
 * scale.
 */
#include "engine/camera/Camera.h"

#include <vector>

#include "engine/base/RunState.h"
#include "engine/content/Fields.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

constexpr float kSmallestOrthographicSize = 1e-3f;

// A type of its own, since `RunState` keeps one value per type.
struct EnabledCameras : std::vector<Ref<Camera>> {};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Setting("orthographicSize", &Camera::_orthographicSize, Range::Above(0));
    fields.Setting("nearClipPlane", &Camera::_nearClipPlane);
    fields.Setting("backgroundColor", &Camera::_backgroundColor);
}

Ref<Camera> Camera::Main() {
    const auto& cameras = RunState::Of<EnabledCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

float Camera::PixelsPerUnit() const {
    // The size is half the view's height: 1080 pixels at size 5 give 108 pixels per unit. The
    // lower bound prevents a division by zero.
    return Screen::Size().y / (2.0f * std::max(std::abs(_orthographicSize), kSmallestOrthographicSize));
}

Vec3 Camera::ScreenToWorldPoint(const Vec2& screenPoint, float depth) const {
    return GetTransform().Position() + WithZ((screenPoint - Screen::Size() / 2.0f) / PixelsPerUnit(), depth);
}

Vec2 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    return XY(worldPoint - GetTransform().Position()) * PixelsPerUnit() + Screen::Size() / 2.0f;
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const {
    return {ScreenToWorldPoint(screenPoint, _nearClipPlane), kForward};
}

void Camera::OnEnable() {
    RunState::Of<EnabledCameras>().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(RunState::Of<EnabledCameras>(), this);
}

}  // namespace engine
