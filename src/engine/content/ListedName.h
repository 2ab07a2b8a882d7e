#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/content/Codec.h"
#include "engine/content/Library.h"

namespace engine {

/// A setting that names an entry of a table in the content, as the code looks it up in play; empty names none. Once
/// all content is loaded, some `Table` must list it. `Table` offers `static bool AnyLists(const Library&, const
/// std::string&)`, and `kEntry` and `kTables`, which name an entry and the tables in messages.
template <class Table>
struct ListedName : std::string {
    ListedName() = default;
    ListedName(std::string name) : std::string(std::move(name)) {}  // NOLINT(google-explicit-constructor)
};

template <class Table>
struct Codec<ListedName<Table>> {
    static void Read(const Json& json, ListedName<Table>& name, const Reader& reader) {
        name = ListedName<Table>(json.AsString());
        if (name.empty()) return;
        reader.GetLibrary().WhenLoaded([&library = reader.GetLibrary(), json, name] {
            if (!Table::AnyLists(library, name))
                json.Fail(fmt::format("there is no {} \"{}\" in {}", Table::kEntry, std::string(name), Table::kTables));
        });
    }
    static Json Write(const ListedName<Table>& name) { return std::string(name); }
};

}  // namespace engine
