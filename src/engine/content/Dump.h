#pragma once

#include "engine/base/Json.h"

namespace engine {

/// Every object of the running scene with its components' settings and state, parents first.
Json DumpObjects();

}  // namespace engine
