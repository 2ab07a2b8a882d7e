#include "engine/base/TextFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

std::string ReadTextFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream || std::filesystem::is_directory(file)) throw std::runtime_error(file.string() + " cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text, std::ios::openmode mode) {
    std::ofstream stream(file, std::ios::binary | mode);
    if (!(stream << text << std::flush)) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace engine
