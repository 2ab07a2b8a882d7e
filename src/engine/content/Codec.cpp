/*
 * Converts plain values to and from JSON for the content code. Compound values go through two
 * shared helpers that treat them as arrays of numbers, while colours and rotations also accept a
 * shorter form. Rotations are written as Euler angles in degrees rather than as quaternion parts.
 * Bad input is reported through `Fail` on the JSON value concerned, and the code after such a call
 * relies on it not returning.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

#include <charconv>
#include <span>

namespace engine::detail {
namespace {

// Fills the targets in order. Between `least` and all of them may be given, and those without a
// number keep the value they had.
void ReadNumbers(const Json& json, std::span<float* const> targets, size_t least) {
    const auto& items = json.Items();
    if (items.size() < least || items.size() > targets.size())
        json.Fail(fmt::format("expected {} numbers", targets.size()));
    for (size_t i = 0; i < items.size(); ++i) *targets[i] = items[i].AsFloat();
}

Json WriteNumbers(std::initializer_list<float> numbers) {
    Json json = Json::Array();
    for (const float number : numbers) json.Push(WritePlain(number));
    return json;
}

Color ReadHexColor(const Json& json) {
    // Six digits mean an opaque colour, so a full alpha is appended and one path handles both
    // lengths.
    const std::string text = json.AsString().size() == 7 ? json.AsString() + "ff" : json.AsString();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // Parsing must stop exactly at the end, which rejects stray characters. The length check
    // leaves eight digits, which always fit into 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        json.Fail("expected a colour such as \"#ffd23f\"");
    }
    const auto channel = [bits](uint32_t shift) { return static_cast<float>((bits >> shift) & 0xffU) / 255.0f; };
    // Red sits in the highest byte: "#ffd23f" becomes ffd23fff, so red is 1, green 210 / 255, blue
    // 63 / 255 and alpha 1.
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void ReadPlain(const Json& json, bool& value) {
    value = json.AsBool();
}

void ReadPlain(const Json& json, int& value) {
    value = json.AsInt();
}

void ReadPlain(const Json& json, float& value) {
    value = json.AsFloat();
}

void ReadPlain(const Json& json, double& value) {
    value = json.AsDouble();
}

void ReadPlain(const Json& json, std::string& value) {
    value = json.AsString();
}

void ReadPlain(const Json& json, Vec2& value) {
    ReadNumbers(json, std::array{&value.x, &value.y}, 2);
}

void ReadPlain(const Json& json, Vec3& value) {
    // Two numbers are enough; z then stays as the caller set it.
    ReadNumbers(json, std::array{&value.x, &value.y, &value.z}, 2);
}

void ReadPlain(const Json& json, Vec4& value) {
    ReadNumbers(json, std::array{&value.x, &value.y, &value.z, &value.w}, 4);
}

void ReadPlain(const Json& json, Quat& value) {
    Vec3 degrees;
    // A single number is a turn about z, so 90 means the same as [0, 0, 90].
    if (json.IsNumber()) {
        degrees.z = json.AsFloat();
    } else {
        ReadNumbers(json, std::array{&degrees.x, &degrees.y, &degrees.z}, 3);
    }
    value = FromEuler(degrees);
}

void ReadPlain(const Json& json, Color& value) {
    if (json.IsString()) {
        value = ReadHexColor(json);
    } else {
        // Unlike the hex form, the array form must state alpha.
        ReadNumbers(json, std::array{&value.r, &value.g, &value.b, &value.a}, 4);
    }
}

void ReadPlain(const Json& json, Rect& value) {
    ReadNumbers(json, std::array{&value.x, &value.y, &value.width, &value.height}, 4);
}

Json WritePlain(bool value) {
    return value;
}

Json WritePlain(int value) {
    return value;
}

// By way of its shortest text, so that 0.1f is written as 0.1.
Json WritePlain(float value) {
    // JSON numbers cannot express these values, so a name is passed on instead.
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : "infinity";
    const std::string text = fmt::format("{}", value);
    double shortest = 0.0;
    // Widening 0.1f directly would give 0.10000000149011612; parsing the short text gives the
    // double nearest to 0.1.
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

Json WritePlain(double value) {
    return value;
}

Json WritePlain(const std::string& value) {
    return value;
}

Json WritePlain(const Vec2& value) {
    return WriteNumbers({value.x, value.y});
}

Json WritePlain(const Vec3& value) {
    return WriteNumbers({value.x, value.y, value.z});
}

Json WritePlain(const Vec4& value) {
    return WriteNumbers({value.x, value.y, value.z, value.w});
}

Json WritePlain(const Quat& value) {
    // The angles come back within [0, 360), so a turn read as -90 about z is written as about 270.
    // Reading the result gives the same rotation, though not always the same three angles.
    return WritePlain(ToEuler(value));
}

Json WritePlain(const Color& value) {
    return WriteNumbers({value.r, value.g, value.b, value.a});
}

Json WritePlain(const Rect& value) {
    return WriteNumbers({value.x, value.y, value.width, value.height});
}

// Returns the position of `name` among `count` names, the first one if it occurs twice. `where`
// serves only to report an unknown name, together with the full list of choices.
size_t FindName(const Json& where, std::string_view name, const char* const* names, size_t count) {
    const std::span all(names, count);
    const auto found = std::ranges::find(all, name);
    if (found == all.end()) where.Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(all, ", ")));
    return static_cast<size_t>(found - all.begin());
}

}  // namespace engine::detail
