#pragma once

#include "game/ui/PopupBase.h"

namespace game {

/// The popup of a lost level or a won mode, which content hides with a button of its own.
class EndPopup final : public PopupBase {};

}  // namespace game
