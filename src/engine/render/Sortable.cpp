/*
 * Names the two settings by which content places a component in the drawing order.
 */
#include "engine/render/Sortable.h"

#include "engine/content/Fields.h"

namespace engine {

void Sortable::Describe(Fields<Sortable>& fields) {
    fields.Setting("sortingOrder", &Sortable::_sortingOrder);
    fields.Setting("sortingPriority", &Sortable::_sortingPriority);
}

}  // namespace engine
