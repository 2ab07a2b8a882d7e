/*
 * Each frame sets the y of the rectangle's size delta from the smaller of two heights plus a
 * padding, and leaves x alone.
 */
#include "game/ui/widgets/StretchVerticallyToFit.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiArea.h"
#include "game/core/NeededSettings.h"

namespace game {

void StretchVerticallyToFit::Describe(Fields<StretchVerticallyToFit>& fields) {
    fields.Setting("rectToFit", &StretchVerticallyToFit::_rectToFit);
    fields.Setting("yPadding", &StretchVerticallyToFit::_yPadding);
}

void StretchVerticallyToFit::OnValidate() {
    RequireSettings({{"rectToFit", _rectToFit}});
}

void StretchVerticallyToFit::Update() {
    const Ref<GameObject> parent = GetGameObject().Parent();
    // Measured at 200 in a parent of 300, the height is 200, and the default padding makes it 201.
    const float height = std::min(_rectToFit->Size().y, UiArea::Of(*parent).rect.height);
    _myRect->SetSizeDelta({_myRect->SizeDelta().x, height + _yPadding});
}

}  // namespace game
