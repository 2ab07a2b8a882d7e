#pragma once

#include "engine/content/Library.h"
#include "engine/runtime/Engine.h"

namespace game {

/// Installs the project's services and opens the boot scene, which asks for the first real one.
inline void Boot(engine::Engine& engine) {
    engine.InstallProject(engine::Content::Library().Get<engine::Template>("project"));
    engine.OpenScene("Boot");
}

}  // namespace game
