#pragma once

#include <filesystem>
#include <ios>
#include <string>
#include <string_view>

namespace engine {

/// Far beyond any file of content, and still a size to hold in memory at once.
constexpr size_t kLargestTextFile = size_t{16} << 20;

/// Both throw `std::runtime_error`, naming the file, when they fail. Only a regular file of at most `sizeLimit` bytes
/// is read, so that a pipe, a device or a file that keeps growing neither blocks nor fills the memory.
std::string ReadTextFile(const std::filesystem::path& file, size_t sizeLimit = kLargestTextFile);
void WriteTextFile(const std::filesystem::path& file, std::string_view text, std::ios::openmode mode = std::ios::trunc);

}  // namespace engine
