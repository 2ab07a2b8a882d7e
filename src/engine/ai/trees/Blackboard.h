#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/Codec.h"

namespace engine {

/// Named variables. Content declares each with its first value, or with {} to start empty; a variable takes its type
/// from the first use.
class Blackboard {
public:
    /// A name that is declared again takes the later value.
    void Declare(const Json& variables);

    /// The variable stays in place for as long as the blackboard lives. Throws `ContentError` for an undeclared name
    /// and for a second type.
    template <class T>
    T& Variable(std::string_view name, const Reader& reader) {
        Entry& entry = Find(name);
        if (!entry.value.has_value()) entry.value = FirstValue<T>(entry.declared, reader);
        T* value = std::any_cast<T>(&entry.value);
        if (value == nullptr) entry.declared.Fail("the variable is used as two different types");
        return *value;
    }

private:
    struct Entry {
        Json declared;
        std::any value;
    };

    template <class T>
    static T FirstValue(const Json& declared, const Reader& reader) {
        if (declared.IsObject() && declared.Members().empty()) return T{};
        if constexpr (Readable<T>) {
            return ReadValue<T>(declared, reader);
        } else {
            declared.Fail("a variable of this type starts empty, as {}");
        }
    }

    Entry& Find(std::string_view name);

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
