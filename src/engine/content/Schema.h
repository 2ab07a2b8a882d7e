#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Json.h"
#include "engine/content/Range.h"

namespace engine {

class Reader;

/// What content may set and call on one class, with the class itself erased. Filled in through `Fields`.
class Schema {
public:
    /// From an instance to one of its members or bases.
    using Locate = std::function<void*(void*)>;

    struct Field {
        std::string_view name;
        Locate locate;
        void (*read)(const Json&, void* value, const Reader&);  // null for state, which content cannot set
        std::function<Json(const void* value)> write;
        std::optional<Range> range;
        bool curve = false;  // the range leaves the key times alone
    };

    struct Operation {
        using Bound = std::function<void(void* self)>;

        std::string_view name;
        Locate locate;
        size_t arity;
        const std::type_info* signature;
        std::function<void(void* self, const void* const* arguments)> call;
        std::function<Bound(const Json& arguments, const Reader&)> bind;
    };

    explicit Schema(const std::type_info& type);

    const std::string& Name() const { return _names.front(); }
    /// Whether this is the named class or derives from it.
    bool IsA(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;

    /// Sets the fields that `settings` names. The key `except` is the caller's to handle.
    void Read(const Json& settings, void* instance, const Reader& reader, std::string_view except = {}) const;
    Json Write(const void* instance) const;

    void Add(Field field) { _fields.push_back(std::move(field)); }
    void Add(Operation operation) { _operations.push_back(std::move(operation)); }
    void Inherit(const Schema& base, const Locate& toBase);

private:
    std::vector<std::string> _names;  // its own, then its bases'
    std::vector<Field> _fields;
    std::vector<Operation> _operations;
};

}  // namespace engine
