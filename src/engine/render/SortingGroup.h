#pragma once

#include "engine/content/Fields.h"
#include "engine/render/Sortable.h"

namespace engine {

/// Makes the renderers on and below its object one layer of the picture: they are sorted among themselves, nothing
/// else comes between them, and their outline runs around them all.
class SortingGroup : public Sortable {
public:
    static void Describe(Fields<SortingGroup>& fields) { fields.Base<Sortable>(); }
};

}  // namespace engine
