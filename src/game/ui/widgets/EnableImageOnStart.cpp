#include "game/ui/widgets/EnableImageOnStart.h"

#include "engine/content/Fields.h"

namespace game {

void EnableImageOnStart::Describe(Fields<EnableImageOnStart>& fields) {
    fields.Setting("image", &EnableImageOnStart::_image);
}

}  // namespace game
