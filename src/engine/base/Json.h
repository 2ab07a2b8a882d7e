#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value that remembers where it was read, so that a complaint about it can name the file and the place.
/// Members keep their order. Asking for the wrong kind throws `ContentError`.
class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
    /// The largest size that `AsFloat` takes: far beyond any setting, and still safe for the physics to square and sum.
    static constexpr double kLargestFloat = 1e6;
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Array();
    static Json Object();

    /// Throws `ContentError` for text that is not JSON or is nested absurdly deep. `source` names it in messages.
    static Json Parse(std::string_view text, const std::string& source);
    static Json Load(const std::filesystem::path& file, const std::string& source);

    /// On one line unless `indent` is given.
    std::string ToText(int indent = -1) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when this is not an object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    const Json& At(size_t index) const;

    void Push(Json item);
    void Set(std::string_view key, Json value);
    void Erase(std::string_view key);

    /// The name of the file or text that this value came from.
    const std::string& Source() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Origin;
    friend struct JsonConverter;

    /// Copies share a list until one of them changes it, so templates cost little more than what they add to a base.
    template <class Entry>
    class Shared {
    public:
        const std::vector<Entry>& Read() const;
        std::vector<Entry>& Edit();

    private:
        std::shared_ptr<std::vector<Entry>> _entries;
    };

    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    double _number = 0.0;
    std::string _string;
    Shared<Json> _items;
    Shared<Member> _members;
    std::shared_ptr<const Origin> _origin;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace engine
