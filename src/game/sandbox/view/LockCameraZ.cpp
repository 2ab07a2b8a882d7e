/*
 * Publishes the pinned depth to content as the setting zPosition.
 */
#include "game/sandbox/view/LockCameraZ.h"

#include "engine/content/Fields.h"

namespace game {

void LockCameraZ::Describe(Fields<LockCameraZ>& fields) {
    fields.Setting("zPosition", &LockCameraZ::_zPosition);
}

}  // namespace game
