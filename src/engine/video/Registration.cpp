/*
 * Registers the video component, and a media step that adds .ogv files to the library as clips.
 */
#include "engine/video/Registration.h"

#include "engine/content/Library.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideo(Registry& registry) {
    registry.Components<VideoPlayer>();
    registry.Media("video", [](const auto& /*folder*/, Library& library) { library.AddEach<VideoClip>(".ogv"); });
}

}  // namespace engine
