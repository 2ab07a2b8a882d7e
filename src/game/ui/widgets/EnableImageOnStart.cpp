/*
 * Makes sure that content names an image, because `Start` uses it without a check.
 */
#include "game/ui/widgets/EnableImageOnStart.h"

#include "engine/content/Fields.h"
#include "game/core/NeededSettings.h"

namespace game {

void EnableImageOnStart::Describe(Fields<EnableImageOnStart>& fields) {
    fields.Setting("image", &EnableImageOnStart::_image);
}

void EnableImageOnStart::OnValidate() {
    RequireSettings({{"image", _image}});
}

}  // namespace game
