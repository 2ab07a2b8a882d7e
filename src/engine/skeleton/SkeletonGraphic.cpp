/*
 * Draws the held skeleton into an interface rectangle, and draws nothing without skeleton data or
 * a canvas among its parents.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

void SkeletonGraphic::Describe(Fields<SkeletonGraphic>& fields) {
    fields.Base<Graphic>();
    DescribeSkeleton(fields);
}

void SkeletonGraphic::Draw(Painter& painter, const Rect& area, float opacity) const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (!IsValid() || canvas == nullptr) return;
    const Affine toScreen = painter.GetTransform();
    // Skeleton units become canvas units here: at 100 reference pixels per unit, a picture 2 units
    // wide covers 200.
    painter.SetTransform(toScreen * Affine::From(area.Center(), 0.0f, Vec2(canvas->ReferencePixelsPerUnit())));
    GetSkeleton()->Draw(painter, Tint(opacity));
    painter.SetTransform(toScreen);
}

}  // namespace engine
