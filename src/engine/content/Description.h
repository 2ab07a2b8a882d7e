#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace engine {

/// The member in which a merged description lists the files whose root it is.
inline constexpr std::string_view kSourcesKey = "sources";

/// Gives the merged description that a "base" names.
using BaseLookup = std::function<const Json&(const Json& id)>;

/// Lays a file over its base, and each child over its own. Objects merge member by member, null removes a member,
/// a key ending in "+" appends to a list, and anything else replaces. A template named by "with" is laid in between.
Json MergeWithBases(const Json& file, const BaseLookup& findBase);

bool IsRootOf(const Json& description, const std::string& source);

}  // namespace engine
