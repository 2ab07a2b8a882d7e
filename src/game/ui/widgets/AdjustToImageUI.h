#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Prelude.h"

namespace game {

/// Places a label over a point of a picture that keeps its shape. It acts once, when its content is read.
class AdjustToImageUI : public Component {
public:
    static void Describe(Fields<AdjustToImageUI>& fields);

    void UpdateText() const;

    Ref<RectTransform> ImageTransform;
    Ref<RectTransform> TextTransform;
    Ref<engine::Image> Image;
    Vec2 TextRelativePosition{0.5f};  // a fraction of the fitted picture

private:
    void OnValidate() override;
};

}  // namespace game
