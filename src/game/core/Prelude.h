#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace game {

// The game is written in the engine's vocabulary.
using namespace engine;  // NOLINT(google-build-using-namespace)

}  // namespace game
