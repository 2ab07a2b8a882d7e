#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Marks the events' part of the main menu.
class EventsMenuUIController : public Component {};

}  // namespace game
