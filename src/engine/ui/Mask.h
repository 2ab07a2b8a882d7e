#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// What lies below this object is seen and touched only inside its rectangle.
class Mask : public Component {};

}  // namespace engine
