#pragma once

#include <string>

namespace testing_support {

/// Loads content whose only picture is art/dot.svg, with that folder's sprites.json; gives the error, or "" if it
/// loads.
std::string LoadPicture(const std::string& svg, const std::string& settings = "{}");

}  // namespace testing_support
