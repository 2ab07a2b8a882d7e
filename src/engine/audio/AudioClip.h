#pragma once

#include <filesystem>
#include <string_view>

#include "engine/content/Asset.h"

namespace engine {

/// A WAV file, which is read only when there is a device to play it on.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kFolder = "sounds/";

    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

}  // namespace engine
