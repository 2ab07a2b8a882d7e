#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic view along z, centred on its object. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The camera that was enabled last; unset in a scene without one.
    static Ref<Camera> Main();

    /// Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Width over height.
    float Aspect() const;
    float PixelsPerUnit() const;
    float NearClipPlane() const { return _nearClipPlane; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    /// The point `depth` units in front of the camera that shows at that pixel.
    Vec3 ScreenToWorldPoint(const Vec2& screenPoint, float depth = 0.0f) const;
    Vec2 WorldToScreenPoint(const Vec3& worldPoint) const;
    /// Starts on the near clip plane.
    Ray ScreenPointToRay(const Vec2& screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    Color _backgroundColor{0.75f, 0.91f, 1.0f, 1.0f};
};

}  // namespace engine
