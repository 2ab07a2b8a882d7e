/*
 * Reads and writes whole files, turning failures into exceptions that name the file. Reading goes
 * through a POSIX descriptor, so the kind of file can be checked on the opened file itself before
 * any data is taken. The text then grows chunk by chunk until the end of the file or the size
 * limit.
 */
#include "engine/base/TextFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

[[noreturn]] void FailToRead(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("{} cannot be read: {}", file.string(), reason));
}

/// Unlike `strerror`, safe on any thread.
std::string ErrorText() {
    return std::error_code(errno, std::generic_category()).message();
}

// Owns the descriptor, so it is closed on each way out of the read, exceptions included. A
// negative value means that opening failed and is not closed.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file, size_t sizeLimit) {
    // Opening a pipe that nobody writes to would otherwise wait for a writer.
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (descriptor.Get() < 0) FailToRead(file, ErrorText());
    struct stat status{};
    if (fstat(descriptor.Get(), &status) != 0) FailToRead(file, ErrorText());
    if (!S_ISREG(status.st_mode)) FailToRead(file, "it is not a regular file");

    // The size that the file states is not trusted: it may grow while it is read.
    std::string text;
    std::array<char, size_t{64} * 1024> buffer{};
    while (true) {
        const ssize_t count =
            read(descriptor.Get(), buffer.data(), std::min(buffer.size(), sizeLimit + 1 - text.size()));
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) FailToRead(file, ErrorText());
        if (count == 0) return text;
        text.append(buffer.data(), static_cast<size_t>(count));
        if (text.size() > sizeLimit) FailToRead(file, fmt::format("it is larger than {} bytes", sizeLimit));
    }
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text, std::ios::openmode mode) {
    std::ofstream stream(file, std::ios::binary | mode);
    // The flush brings out write errors while they can still be reported; the stream's destructor
    // would swallow them.
    if (!(stream << text << std::flush)) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace engine
