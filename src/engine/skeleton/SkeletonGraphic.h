#pragma once

#include "engine/skeleton/SkeletonHolder.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a skeleton in the interface, with its root in the middle of the object's rectangle.
class SkeletonGraphic : public Graphic, public SkeletonHolder {
public:
    SkeletonGraphic() : Graphic(false) {}

    static void Describe(Fields<SkeletonGraphic>& fields);

    void Draw(Painter& painter, const Rect& area, float opacity) const override;

private:
    void OnValidate() override { CheckSkin(); }
};

}  // namespace engine
