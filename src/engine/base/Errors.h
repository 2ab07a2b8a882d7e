#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

/// A reference was followed although its target is unset or destroyed.
struct MissingObject : std::logic_error {
    MissingObject() : std::logic_error("The object is not set or has been destroyed.") {}
    using std::logic_error::logic_error;
};

struct InvalidOperation : std::logic_error {
    using std::logic_error::logic_error;
};

struct NotImplemented : std::logic_error {
    using std::logic_error::logic_error;
};

struct ArgumentOutOfRange : std::out_of_range {
    ArgumentOutOfRange(const std::string& parameter, int value, const std::string& message = "Argument out of range")
        : std::out_of_range(message + " (" + parameter + " = " + std::to_string(value) + ")") {}
};

/// Something in the content is wrong; the message names the file and the place.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
