/*
 * Words a range for error messages and applies it to the numbers nested in a Json value. Check
 * recurses through arrays and objects and fails at the first number outside the range, with
 * Describe supplying the text.
 */
#include "engine/content/Range.h"

#include <fmt/format.h>

#include "engine/base/Json.h"

namespace engine {

std::string Range::Describe() const {
    const std::string lower = fmt::format("{} {}", aboveLeast ? "above" : "at least", least);
    if (most >= kLargestSetting) return lower;
    if (!aboveLeast && least <= -kLargestSetting) return fmt::format("at most {}", most);
    if (!aboveLeast) return fmt::format("from {} to {}", least, most);
    return fmt::format("{} and at most {}", lower, most);
}

void Range::Check(const Json& json, bool curve) const {
    switch (json.GetKind()) {
        case Json::Kind::Number:
            if (!Contains(json.AsDouble())) json.Fail(fmt::format("expected a number {}", Describe()));
            return;
        case Json::Kind::Array:
            for (const Json& item : json.Items()) {
                // A key of a curve holds its time first and its value second: with Fraction(), [2,
                // 0.5] passes because only the 0.5 is checked.
                if (curve && item.IsArray()) {
                    Check(item.At(1));
                } else {
                    Check(item);
                }
            }
            return;
        case Json::Kind::Object:
            for (const auto& member : json.Members()) Check(member.value, curve);
            return;
        // Other kinds hold no number to check; Schema::Read still passes them to the field's own
        // read function.
        default:
            return;
    }
}

}  // namespace engine
