/*
 * Keeps saved texts in a map in memory and writes changes to an SQLite table. The constructor
 * opens the file, checks it and loads all rows; a file found corrupt or too large is renamed and a
 * fresh one begun. Afterwards Find reads memory only, Set records a change both in the map and
 * among the unsaved ones, and Flush writes those out. If the file cannot be used at all, there is
 * no database, and the values last only as long as the object.
 */
#include "engine/storage/SaveFile.h"

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Far more than the game's few numbers and flags take. A larger file was not written by the game, and all of it
/// would be held in memory.
constexpr uintmax_t kSizeLimit = uintmax_t{4} << 20;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result) {}

    /// SQLITE_ERROR is what a file with some other table layout gives, SQLITE_TOOBIG here a file beyond the limit.
    bool IsCorruption() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_TOOBIG;
    }

    int code;
};

// SQLITE_ROW and SQLITE_DONE are the normal results of a step, so they pass along with SQLITE_OK.
void Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(result);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        // Owned before the parameters are bound, so that the statement is finalized even if a
        // binding throws.
        _statement.reset(prepared);
        int index = 0;
        for (const std::string_view text : parameters) {
            // SQLite counts parameters from 1, hence the increment before use. SQLITE_TRANSIENT
            // makes it copy the text, so the views need not outlive this call.
            Check(sqlite3_bind_text(prepared, ++index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        }
    }

    /// Whether a row came of it.
    bool Step() {
        const int result = sqlite3_step(_statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    std::string Column(int index) const {
        // The pointer is good only until the next step, so the text is copied out. A NULL value
        // becomes an empty string.
        const unsigned char* text = sqlite3_column_text(_statement.get(), index);
        return text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }

private:
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _statement{nullptr, &sqlite3_finalize};
};

}  // namespace

void SaveFile::Close::operator()(sqlite3* database) const {
    // SQLite refuses to close a connection with statements still open. Each Statement here is a
    // local or a temporary, so it is finalized before the connection is reset.
    sqlite3_close(database);
}

SaveFile::SaveFile(std::filesystem::path path) : _path(std::move(path)) {
    try {
        try {
            Open();
        } catch (const DatabaseError& error) {
            // Only corruption earns a second attempt. Other trouble, such as a locked file or a
            // failed second attempt, goes to the outer handler, which also catches file system
            // errors since they derive from std::runtime_error.
            if (!error.IsCorruption()) throw;
            SetAside(error.code == SQLITE_TOOBIG ? fmt::format("is larger than {} bytes", kSizeLimit) : "is corrupt");
            Open();
        }
    } catch (const std::runtime_error& error) {
        _database.reset();
        Log::Warning("Progress will not be saved, as {} cannot be used: {}", _path.string(), error.what());
    }
}

void SaveFile::Open() {
    constexpr int kBusyMilliseconds = 250;
    std::filesystem::create_directories(_path.parent_path());
    CheckSize();
    sqlite3* database = nullptr;
    const int result = sqlite3_open(_path.c_str(), &database);
    // sqlite3_open usually hands out a connection even when it fails, and that has to be closed
    // too, so it is taken over before the result is checked.
    _database.reset(database);
    Check(result);
    sqlite3_busy_timeout(database, kBusyMilliseconds);

    // A sound database answers with the single row "ok"; anything else is treated like a corrupt
    // file.
    if (Statement check(database, "PRAGMA quick_check"); !check.Step() || check.Column(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT);
    }
    Statement(database,
              "CREATE TABLE IF NOT EXISTS saved (section TEXT, key TEXT, value TEXT, PRIMARY KEY (section, key))")
        .Step();
    Statement rows(database, "SELECT section, key, value FROM saved");
    while (rows.Step()) _values[{rows.Column(0), rows.Column(1)}] = rows.Column(2);
}

void SaveFile::CheckSize() const {
    std::error_code failure;  // for a missing file, which is begun, and for anything else, which SQLite refuses
    const uintmax_t size = std::filesystem::file_size(_path, failure);
    // The limit is 4 * 2^20 = 4194304 bytes; a file of exactly that size still passes.
    if (!failure && size > kSizeLimit) throw DatabaseError(SQLITE_TOOBIG);
}

void SaveFile::SetAside(std::string_view reason) {
    // The connection is closed before the file is renamed, and rows read before the failure are
    // dropped so that they do not mix with the new save.
    _database.reset();
    _values.clear();
    std::string aside = _path.string() + ".corrupt";
    // Earlier files set aside are not overwritten: the names tried end in .corrupt, .corrupt2,
    // .corrupt3 and so on.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.corrupt{}", _path.string(), n);
    std::filesystem::rename(_path, aside);
    Log::Warning("The save file {}. It is kept as {}, and the game starts afresh.", reason, aside);
}

const std::string* SaveFile::Find(const Key& key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? &found->second : nullptr;
}

void SaveFile::Set(const Key& key, const std::string& text) {
    _values[key] = text;
    // Several changes to one key leave a single entry with the latest text, so Flush writes one
    // row for it.
    _unsaved[key] = text;
}

void SaveFile::Flush() {
    if (!_database || _unsaved.empty()) return;
    try {
        // IMMEDIATE takes the write lock at once, so a rival writer is met here, after the busy
        // timeout, rather than halfway through.
        Statement(_database.get(), "BEGIN IMMEDIATE").Step();
        for (const auto& [key, text] : _unsaved) {
            Statement(_database.get(), "INSERT OR REPLACE INTO saved VALUES (?, ?, ?)", {key.first, key.second, text})
                .Step();
        }
        Statement(_database.get(), "COMMIT").Step();
        // Reached only after the commit, so a failed attempt keeps its changes for the next Flush.
        _unsaved.clear();
    } catch (const DatabaseError& error) {
        // The result is ignored on purpose: when BEGIN itself failed there is no transaction to
        // roll back, and the call merely returns an error.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Warning("Progress could not be saved to {}: {}", _path.string(), error.what());
    }
}

}  // namespace engine
