#pragma once

#include <filesystem>
#include <string>

#include "engine/base/TextFile.h"
#include "engine/content/Asset.h"

namespace engine {

/// An Ogg Theora file without sound, small enough to be kept in memory.
class VideoClip : public Asset {
public:
    static constexpr std::string_view kFolder = "video/";

    explicit VideoClip(const std::filesystem::path& file) : _bytes(ReadTextFile(file)) {}
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

}  // namespace engine
