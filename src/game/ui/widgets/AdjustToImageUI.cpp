/*
 * Moves a label to a point given as a fraction of the fitted picture, not of the rectangle around
 * it.
 */
#include "game/ui/widgets/AdjustToImageUI.h"

#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"

namespace game {

void AdjustToImageUI::Describe(Fields<AdjustToImageUI>& fields) {
    fields.Setting("imageTransform", &AdjustToImageUI::ImageTransform);
    fields.Setting("textTransform", &AdjustToImageUI::TextTransform);
    fields.Setting("image", &AdjustToImageUI::Image);
    fields.Setting("textRelativePosition", &AdjustToImageUI::TextRelativePosition);
}

void AdjustToImageUI::OnValidate() {
    // Without an image there is nothing to place the label over.
    if (Image) RequireSettings({{"imageTransform", ImageTransform}, {"textTransform", TextTransform}});
    UpdateText();
}

void AdjustToImageUI::UpdateText() const {
    // Without a sprite there is no picture size to fit, so the label stays where it is.
    if (!Image || Image->GetSprite() == nullptr) return;
    const Vec2 room = ImageTransform->Size();
    const Vec2 fitted = FitInside(Image->GetSprite()->PixelSize(), room);
    // The image's pivot shares out the spare room. For a room of 200 by 100, a fitted picture of
    // 100 by 100 and pivots of 0.5, the corner is (50, 0). A relative position of 0.5 then gives
    // (100, 50) - (100, 50) = (0, 0).
    const Vec2 pictureCorner = (room - fitted) * ImageTransform->Pivot();
    TextTransform->SetAnchoredPosition(pictureCorner + fitted * TextRelativePosition - room * TextTransform->Pivot());
}

}  // namespace game
