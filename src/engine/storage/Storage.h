#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/System.h"

namespace engine {

class SaveFile;

/// The saved values of the preferences and the save store. The file is opened on first use; if it cannot be written,
/// the values last for this run only.
class Storage : public System<Storage> {
public:
    explicit Storage(std::filesystem::path dataFolder);
    ~Storage();

    /// Null when nothing readable is saved under that key.
    Json Read(const std::string& section, const std::string& key);
    void Write(const std::string& section, const std::string& key, const Json& value);

    /// Once this has returned, what was written survives a crash.
    void Flush();

private:
    SaveFile& File();

    std::filesystem::path _dataFolder;
    std::unique_ptr<SaveFile> _file;
};

}  // namespace engine
