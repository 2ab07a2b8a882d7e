#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiArea.h"

namespace engine {

/// The root of a piece of interface. It covers the screen, wherever it stands in the hierarchy, and is scaled so that
/// the reference size just fits: a screen of another shape has room to spare in one direction.
class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Higher is in front.
    int SortingOrder() const { return _sortingOrder; }
    /// Canvas units for one world unit, where world things are shown in the interface.
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    UiArea Area() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _referenceSize{1280.0f, 720.0f};
    float _referencePixelsPerUnit = 100.0f;
    int _sortingOrder = 0;
};

}  // namespace engine
