#pragma once

#include <filesystem>
#include <string_view>

#include "engine/content/Asset.h"

namespace engine {

/// A WAV file. It is read whole once at start, to be sure that it plays, and kept only when there is a device to
/// play it on.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kFolder = "sounds/";

    /// Throws `ContentError` for a file that is not a whole WAV file.
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

}  // namespace engine
