#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"

namespace engine {

using Gradient = Ramp<Color>;

}  // namespace engine
