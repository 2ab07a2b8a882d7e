/*
 * Builds a store address by putting an encoded app id into a template, and passes it to
 * `Online::OpenUrl`.
 */
#include "engine/online/StoreLink.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/content/Fields.h"
#include "engine/online/Online.h"

namespace engine {
namespace {

constexpr std::string_view kIdMark = "{id}";

// Letters, digits and "-._~" stay, and any other byte becomes "%" and two hex digits, so "my app"
// turns into "my%20app".
std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        // `std::isalnum` is undefined for negative values, which a plain `char` may hold.
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = std::isalnum(byte) != 0 || std::string_view("-._~").find(letter) != std::string_view::npos;
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

void StoreLink::Describe(Fields<StoreLink>& fields) {
    fields.Setting("template", &StoreLink::_template);
}

void StoreLink::OnValidate() {
    // `Open` relies on this: without the mark its `replace` would get `npos` as a position and
    // throw.
    if (_template.find(kIdMark) == std::string::npos) throw ContentError("the template has no {id}");
}

void StoreLink::Open(std::string_view appId) const {
    // Works on a copy of the template and replaces the first mark only.
    Online::OpenUrl(std::string(_template).replace(_template.find(kIdMark), kIdMark.size(), PercentEncoded(appId)));
}

}  // namespace engine
