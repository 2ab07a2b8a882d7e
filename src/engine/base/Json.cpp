/*
 * Parses text with nlohmann's ordered JSON and copies the result into `Json` values that know
 * their place; `Export` goes the other way for writing. `Import` hands down a chain of origins as
 * it recurses. The typed readers check the kind with `Expect`, and a mismatch ends in `Fail`,
 * which turns the chain into the message of a `ContentError`. Copies of a value share their lists
 * through `Shared`, so changes go through `Edit`, which splits a shared list first.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/TextFile.h"

namespace engine {

/// One link of the chain from a value up to its file.
struct Json::Origin {
    // Null at the top. A child keeps its parents alive, so a value copied out of the tree can
    // still name its place after the root is gone.
    std::shared_ptr<const Origin> parent;
    std::string step;  // ".key" or "[index]"; at the top, the source's name

    // The top adds nothing: steps `.items` and `[2]` below it give `.items[2]`.
    std::string Place() const { return parent ? parent->Place() + step : ""; }
    const std::string& Source() const { return parent ? parent->Source() : step; }
};

template <class Entry>
const std::vector<Entry>& Json::Shared<Entry>::Read() const {
    static const std::vector<Entry> kEmpty;
    return _entries ? *_entries : kEmpty;
}

template <class Entry>
std::vector<Entry>& Json::Shared<Entry>::Edit() {
    // A count of 0 means no list yet, above 1 a shared one; both lead to a new list. The copy is
    // one level deep: nested lists stay shared until they are edited in turn.
    if (_entries.use_count() != 1) _entries = std::make_shared<std::vector<Entry>>(Read());
    return *_entries;
}

struct JsonConverter {
    using Foreign = nlohmann::ordered_json;
    using Origin = Json::Origin;

    static Json Import(const Foreign& foreign, const std::shared_ptr<const Origin>& origin) {
        const auto below = [&](std::string step) { return std::make_shared<const Origin>(origin, std::move(step)); };
        Json json;
        if (foreign.is_boolean()) {
            json = foreign.get<bool>();
        } else if (foreign.is_number()) {
            json = foreign.get<double>();
        } else if (foreign.is_string()) {
            json = foreign.get<std::string>();
        } else if (foreign.is_array()) {
            json = Json::Array();
            for (const Foreign& item : foreign)
                json.Push(Import(item, below(fmt::format("[{}]", json.Items().size()))));
        } else if (foreign.is_object()) {
            json = Json::Object();
            for (const auto& item : foreign.items()) {
                json.Members().push_back({item.key(), Import(item.value(), below("." + item.key()))});
            }
        }
        // Comes last because the assignments above replace the whole value, its origin included. A
        // foreign null matches no branch and stays Null.
        json._origin = origin;
        return json;
    }

    static Foreign Export(const Json& json) {
        Foreign foreign;
        if (json.IsBool()) {
            foreign = json.AsBool();
        } else if (json.IsNumber()) {
            // Whole numbers are written without a fraction: 3.0 becomes `3`, 2.5 stays. Below 1e15
            // the cast to `int64_t` is exact and cannot overflow; NaN and infinity fail that test.
            const bool whole = std::abs(json._number) < 1e15 && std::trunc(json._number) == json._number;
            foreign = whole ? Foreign(static_cast<int64_t>(json._number)) : Foreign(json._number);
        } else if (json.IsString()) {
            foreign = json._string;
        } else if (json.IsArray()) {
            foreign = Foreign::array();
            for (const Json& item : json.Items()) foreign.push_back(Export(item));
        } else if (json.IsObject()) {
            foreign = Foreign::object();
            for (const auto& [key, value] : json.Members()) foreign[key] = Export(value);
        }
        return foreign;
    }
};

Json::Json() = default;
Json::Json(bool value) : _kind(Kind::Bool), _number(value ? 1.0 : 0.0) {}
Json::Json(int value) : _kind(Kind::Number), _number(value) {}
Json::Json(double value) : _kind(Kind::Number), _number(value) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
// Without this overload a string literal would become a `bool`, which the language prefers to
// building a `std::string`.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
    Json json;
    json._kind = Kind::Array;
    return json;
}

Json Json::Object() {
    Json json;
    json._kind = Kind::Object;
    return json;
}

Json Json::Parse(std::string_view text, const std::string& source) {
    using Foreign = JsonConverter::Foreign;
    constexpr int kMaxDepth = 100;
    // Runs during the parse, so deep text is refused before `Import` recurses into it. Its
    // `ContentError` passes the handler below, which catches only the library's exceptions.
    const auto limitDepth = [&](int depth, Foreign::parse_event_t /*event*/, Foreign& /*parsed*/) {
        if (depth > kMaxDepth) throw ContentError(source + ": nested too deeply");
        return true;
    };
    try {
        return JsonConverter::Import(Foreign::parse(text, limitDepth), std::make_shared<const Origin>(nullptr, source));
    } catch (const Foreign::exception& error) {
        const std::string_view message = error.what();
        throw ContentError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
    }
}

Json Json::Load(const std::filesystem::path& file, const std::string& source) {
    return Parse(ReadTextFile(file), source);
}

std::string Json::ToText(int indent) const {
    // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw.
    return JsonConverter::Export(*this).dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

void Json::Expect(Kind kind) const {
    // Must keep the order of `Kind`, whose value is the index.
    constexpr std::array kNames{"null", "true or false", "a number", "a text", "a list", "an object"};
    if (_kind != kind) Fail(fmt::format("expected {}", kNames.at(static_cast<size_t>(kind))));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return _number != 0.0;
}

int Json::AsInt() const {
    const double value = AsDouble();
    // NaN fails the first test and infinity the second. The range is symmetric: -2147483647
    // passes, -2147483648 does not.
    if (std::trunc(value) != value || std::abs(value) > std::numeric_limits<int>::max())
        Fail("expected a whole number");
    return static_cast<int>(value);
}

float Json::AsFloat() const {
    if (std::abs(AsDouble()) > kLargestFloat) Fail("the number is too large");
    return static_cast<float>(_number);
}

double Json::AsDouble() const {
    Expect(Kind::Number);
    return _number;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return _string;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return _items.Read();
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return _members.Read();
}

std::vector<Json::Member>& Json::Members() {
    Expect(Kind::Object);
    return _members.Edit();
}

const Json* Json::Find(std::string_view key) const {
    const std::vector<Member>& members = _members.Read();
    const auto found = std::ranges::find(members, key, &Member::key);
    return found != members.end() ? &found->value : nullptr;
}

Json* Json::Find(std::string_view key) {
    // Splits a shared list before the search, so that writing through the result leaves earlier
    // copies alone. Use the pointer before this value is copied again or gains or loses members.
    if (IsObject()) _members.Edit();
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    Expect(Kind::Object);
    const Json* value = Find(key);
    if (value == nullptr) Fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

const Json& Json::At(size_t index) const {
    if (index >= Items().size()) Fail(fmt::format("expected at least {} entries", index + 1));
    return Items()[index];
}

void Json::Push(Json item) {
    Expect(Kind::Array);
    _items.Edit().push_back(std::move(item));
}

void Json::Set(std::string_view key, Json value) {
    // A replaced member keeps its position, a new one goes to the end. For anything but an object
    // `Find` gives null and `Members` throws.
    if (Json* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        Members().push_back({std::string(key), std::move(value)});
    }
}

void Json::Erase(std::string_view key) {
    std::erase_if(_members.Edit(), [&](const Member& member) { return member.key == key; });
}

const std::string& Json::Source() const {
    static const std::string kNone = "value";
    return _origin ? _origin->Source() : kNone;
}

void Json::Fail(std::string_view problem) const {
    const std::string place = _origin ? _origin->Place() : "";
    if (place.empty()) throw ContentError(fmt::format("{}: {}", Source(), problem));
    // Only a leading dot is cut: `.items[2]` reads `items[2]`, while a list at the top keeps
    // `[2]`.
    throw ContentError(fmt::format("{}: {}: {}", Source(), place.substr(place.starts_with('.') ? 1 : 0), problem));
}

}  // namespace engine
