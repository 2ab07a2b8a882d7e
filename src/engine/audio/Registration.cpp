#include "engine/audio/Registration.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Library.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Components<AudioSource>();
    registry.Media("sounds", [](const std::filesystem::path& folder, Library& library) {
        for (const auto& file : Library::ListFiles(folder, ".wav")) {
            const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
            library.Add(std::string(AudioClip::kFolder) + name, std::make_unique<AudioClip>(file));
        }
    });
}

}  // namespace engine
