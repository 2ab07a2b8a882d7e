#pragma once

#include "engine/camera/Confiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/core/Prelude.h"

namespace game {

/// The handle by which a slingshot level frames itself, on the object of a virtual camera.
class CameraController : public Component {
public:
    static constexpr float kDefaultHalfWidth = 23.0f;

    /// Null stops following.
    void SetFollowTarget(Transform* target) { _virtualCamera->SetFollow(target); }
    /// The view shows that many units on each side of its centre; 0 asks for the default.
    void SetSize(float widthInUnits);
    /// A cut, without damping.
    void SetPosition(const Vec3& position) { _virtualCamera->ForcePosition(position); }
    void SetConfiner(PolygonCollider2D* shape);

private:
    void Awake() override;

    Ref<VirtualCamera> _virtualCamera;
    Ref<Confiner2D> _confiner;
};

}  // namespace game
