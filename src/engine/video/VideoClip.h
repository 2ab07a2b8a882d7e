#pragma once

#include <filesystem>
#include <string>

#include "engine/content/Asset.h"

namespace engine {

/// An Ogg Theora file without sound, small enough to be kept in memory.
class VideoClip : public Asset {
public:
    static constexpr std::string_view kFolder = "video/";

    /// Decodes the whole clip once, and throws `ContentError` unless every frame can be shown.
    explicit VideoClip(const std::filesystem::path& file);
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

}  // namespace engine
