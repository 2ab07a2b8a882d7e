/*
 * Keeps each value as JSON text in save.db under a section and a key. Reads, writes and flushes go
 * through File(), which creates the SaveFile on first use.
 */
#include "engine/storage/Storage.h"

#include "engine/base/Log.h"
#include "engine/storage/SaveFile.h"

namespace engine {

Storage::Storage(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

Storage::~Storage() {
    // The pointer is still null when nothing was read, written or flushed in this run.
    if (_file) _file->Flush();
}

SaveFile& Storage::File() {
    if (!_file) _file = std::make_unique<SaveFile>(_dataFolder / "save.db");
    return *_file;
}

Json Storage::Read(const std::string& section, const std::string& key) {
    const std::string* text = File().Find({section, key});
    try {
        return text != nullptr ? Json::Parse(*text, key) : Json();
    } catch (const ContentError& error) {
        Log::Warning("A saved value cannot be read: {}", error.what());
        return {};
    }
}

void Storage::Write(const std::string& section, const std::string& key, const Json& value) {
    File().Set({section, key}, value.ToText());
}

void Storage::Flush() {
    File().Flush();
}

}  // namespace engine
