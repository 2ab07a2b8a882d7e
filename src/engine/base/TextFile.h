#pragma once

#include <filesystem>
#include <ios>
#include <string>
#include <string_view>

namespace engine {

/// Both throw `std::runtime_error`, naming the file, when they fail.
std::string ReadTextFile(const std::filesystem::path& file);
void WriteTextFile(const std::filesystem::path& file, std::string_view text, std::ios::openmode mode = std::ios::trunc);

}  // namespace engine
