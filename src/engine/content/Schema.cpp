/*
 * Reads and writes the members of an object whose class is known only through stored functions.
 * Each field or operation carries a locate function that leads from the instance to the member,
 * and Read and Write apply it before touching the value. Inherit copies a base's entries with
 * locate extended, so one flat list serves a whole hierarchy.
 */
#include "engine/content/Schema.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Schema::Schema(const std::type_info& type) : _names{TypeName(type)} {}

bool Schema::IsA(std::string_view name) const {
    return std::ranges::find(_names, name) != _names.end();
}

const Schema::Operation* Schema::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(_operations, name, &Operation::name);
    return found != _operations.end() ? &*found : nullptr;
}

void Schema::Read(const Json& settings, void* instance, const Reader& reader, std::string_view except) const {
    for (const auto& [key, value] : settings.Members()) {
        if (!except.empty() && key == except) continue;
        const auto field = std::ranges::find(_fields, key, &Field::name);
        // A field with a null read is state: it can be written out, but naming it in settings
        // fails like an unknown key.
        if (field == _fields.end() || field->read == nullptr) {
            value.Fail(fmt::format("{} has no setting \"{}\"", Name(), key));
        }
        // The range comes first, so a number outside it never reaches the instance. Settings that
        // were read before the failure stay set.
        if (field->range) field->range->Check(value, field->curve);
        field->read(value, field->locate(instance), reader);
    }
}

Json Schema::Write(const void* instance) const {
    Json json = Json::Object();
    for (const Field& field : _fields) {
        if (field.write) json.Set(field.name, field.write(field.locate(const_cast<void*>(instance))));
    }
    return json;
}

void Schema::Inherit(const Schema& base, const Locate& toBase) {
    const auto rebased = [&](auto member) {
        // Converts the derived instance to its base, then applies the base's own locate. toBase is
        // captured by value because the stored function outlives this call.
        member.locate = [toBase, inner = member.locate](void* instance) { return inner(toBase(instance)); };
        return member;
    };
    _names.insert(_names.end(), base._names.begin(), base._names.end());
    for (const Field& field : base._fields) Add(rebased(field));
    for (const Operation& operation : base._operations) Add(rebased(operation));
}

}  // namespace engine
