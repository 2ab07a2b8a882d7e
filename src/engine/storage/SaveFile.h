#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;

namespace engine {

/// A table of texts, held in memory and backed by an SQLite file. Trouble with the file is a warning, never more.
class SaveFile {
public:
    using Key = std::pair<std::string, std::string>;  // section and name

    /// A corrupt file, or one too large to be a save, is set aside and a new one begun.
    explicit SaveFile(std::filesystem::path path);

    const std::string* Find(const Key& key) const;
    void Set(const Key& key, const std::string& text);

    /// Writes the changes in one transaction.
    void Flush();

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void Open();
    void CheckSize() const;
    void SetAside(std::string_view reason);

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, Close> _database;
    std::map<Key, std::string> _values;
    std::map<Key, std::string> _unsaved;
};

}  // namespace engine
