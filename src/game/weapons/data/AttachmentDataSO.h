#pragma once

#include "game/weapons/data/WeaponDataSO.h"

namespace game {

/// The settings of a weapon that is worn on the body.
class AttachmentDataSO : public WeaponDataSO {};

}  // namespace game
