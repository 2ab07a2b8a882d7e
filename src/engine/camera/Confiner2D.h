#pragma once

#include "engine/camera/CameraExtension.h"
#include "engine/scene/IPolygon.h"

namespace engine {

/// Keeps the whole view inside a polygon. A view wider than the polygon is centred on it; a taller one stands on its
/// lowest point, so that the surplus is sky rather than whatever lies under the ground.
class Confiner2D : public CameraExtension {
public:
    static void Describe(Fields<Confiner2D>& fields);

    Ref<IPolygon> Shape() const { return _shape; }
    void SetShape(Ref<IPolygon> shape) { _shape = std::move(shape); }

    void AfterStage(CameraStage stage, CameraState& state) override;

private:
    Ref<IPolygon> _shape;
};

}  // namespace engine
