/*
 * Offers content the colour and touch setting that drawn interface components share.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Setting("color", &Graphic::_color);
    fields.Setting("raycastTarget", &Graphic::_raycastTarget);
    fields.Operation("SetColor", &Graphic::SetColor);
}

}  // namespace engine
