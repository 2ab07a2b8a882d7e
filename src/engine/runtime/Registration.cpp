/*
 * Hands one registry to every subsystem in turn, so that each can add its own types to it.
 */
#include "engine/physics3d/Registration.h"

#include "engine/ai/Registration.h"
#include "engine/animation/Registration.h"
#include "engine/audio/Registration.h"
#include "engine/camera/Registration.h"
#include "engine/input/Registration.h"
#include "engine/online/Registration.h"
#include "engine/particles/Registration.h"
#include "engine/physics2d/Registration.h"
#include "engine/puppet/Registration.h"
#include "engine/render/Registration.h"
#include "engine/runtime/Engine.h"
#include "engine/skeleton/Registration.h"
#include "engine/ui/Registration.h"
#include "engine/video/Registration.h"

namespace engine {

// Static, so it can run before an engine exists. A new subsystem needs its call here and its
// header above; otherwise its types stay unknown to the registry.
void Engine::Register(Registry& registry) {
    RegisterPhysics3D(registry);
    RegisterPhysics2D(registry);
    RegisterInput(registry);
    RegisterCamera(registry);
    RegisterRender(registry);
    RegisterParticles(registry);
    RegisterAudio(registry);
    RegisterVideo(registry);
    RegisterUi(registry);
    RegisterAnimation(registry);
    RegisterSkeleton(registry);
    RegisterPuppet(registry);
    RegisterAi(registry);
    RegisterOnline(registry);
}

}  // namespace engine
