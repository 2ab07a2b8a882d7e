#pragma once

#include <string>
#include <string_view>

namespace engine {

template <class T>
class Fields;

/// Shared, read-only content. Assets outlive every scene, so they are held as plain `const` pointers.
class Asset {
public:
    /// What content leaves out when it names an asset of this class, such as "art/". A subclass may hide it.
    static constexpr std::string_view kFolder{};

    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// The file's path within the content, without its ending.
    const std::string& Id() const { return _id; }

protected:
    /// Runs once all content is read. Throw `ContentError` for a bad value.
    virtual void OnValidate() {}

private:
    friend class Library;
    std::string _id;
};

}  // namespace engine
