/*
 * Makes the interface components known to the registry, grouped into placement and layout,
 * visuals, and controls that take input.
 */
#include "engine/ui/Registration.h"

#include "engine/content/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"

namespace engine {

void RegisterUi(Registry& registry) {
    registry.Components<Canvas, RectTransform, Mask, RowLayout, ColumnLayout, GridLayout>();
    // Graphic is abstract and so is not listed; Image takes in its settings through Base<Graphic>.
    registry.Components<Image, RawImage, Text, PopIn>();
    registry.Components<Button, Slider, InputField, ScrollSnap>();
}

}  // namespace engine
