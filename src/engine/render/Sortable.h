#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component with a place in the drawing order. In front is the higher order; among equals the higher priority,
/// then the smaller z, then what comes later in the hierarchy.
class Sortable : public Component {
public:
    static void Describe(Fields<Sortable>& fields);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int SortingPriority() const { return _sortingPriority; }
    void SetSortingPriority(int priority) { _sortingPriority = priority; }

private:
    int _sortingOrder = 0;
    int _sortingPriority = 0;
};

}  // namespace engine
