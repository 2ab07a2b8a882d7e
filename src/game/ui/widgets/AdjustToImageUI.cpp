#include "game/ui/widgets/AdjustToImageUI.h"

#include "engine/content/Fields.h"

namespace game {

void AdjustToImageUI::Describe(Fields<AdjustToImageUI>& fields) {
    fields.Setting("imageTransform", &AdjustToImageUI::ImageTransform);
    fields.Setting("textTransform", &AdjustToImageUI::TextTransform);
    fields.Setting("image", &AdjustToImageUI::Image);
    fields.Setting("textRelativePosition", &AdjustToImageUI::TextRelativePosition);
}

void AdjustToImageUI::UpdateText() const {
    if (!Image || Image->GetSprite() == nullptr) return;
    const Vec2 room = ImageTransform->Size();
    const Vec2 fitted = FitInside(Image->GetSprite()->PixelSize(), room);
    const Vec2 pictureCorner = (room - fitted) * ImageTransform->Pivot();
    TextTransform->SetAnchoredPosition(pictureCorner + fitted * TextRelativePosition - room * TextTransform->Pivot());
}

}  // namespace game
