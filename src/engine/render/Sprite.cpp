#include "engine/render/Sprite.h"

#include <charconv>
#include <fstream>
#include <map>
#include <string>

#include "engine/content/Fields.h"
#include "engine/content/Library.h"

namespace engine {
namespace {

constexpr std::string_view kSpriteSettingsFile = "sprites.json";
/// The entry that the entries after it, and the pictures without one, start from.
constexpr std::string_view kWholeFolder = "*";
/// The opening tag is looked for in this many bytes, so that starting does not read all the art.
constexpr size_t kSvgHeadLength = 1024;
constexpr float kLargestRasterSide = 4000.0f;

float ReadSvgLength(std::string_view tag, std::string_view attribute) {
    const size_t at = tag.find(attribute);
    float length = 0.0f;
    if (at != std::string_view::npos && at + attribute.size() < tag.size()) {
        std::from_chars(tag.data() + at + attribute.size() + 1, tag.data() + tag.size(), length);
    }
    return length;
}

Vec2 ReadSvgSize(const std::filesystem::path& file) {
    std::string head(kSvgHeadLength, '\0');
    std::ifstream(file).read(head.data(), std::ssize(head));
    std::ranges::replace(head, '\n', ' ');
    std::string_view tag = std::string_view(head).substr(std::min(head.find("<svg"), head.size()));
    tag = tag.substr(0, tag.find('>'));
    return {ReadSvgLength(tag, " width="), ReadSvgLength(tag, " height=")};
}

/// By the path, without its ending, of the picture that they are for.
using SpriteSettingsTable = std::map<std::filesystem::path, SpriteSettings>;

/// The picture's own, else its folder's, else the defaults.
SpriteSettings SettingsFor(const std::filesystem::path& picture, const SpriteSettingsTable& table) {
    auto entry = table.find(picture);
    if (entry == table.end()) entry = table.find(picture.parent_path() / kWholeFolder);
    return entry != table.end() ? entry->second : SpriteSettings();
}

SpriteSettingsTable ReadSpriteSettings(const std::filesystem::path& folder, const Library& library) {
    SpriteSettingsTable table;
    for (const auto& file : Library::ListFiles(folder, kSpriteSettingsFile)) {
        const Json json = Json::Load(file, file.lexically_relative(library.Folder()).generic_string());
        for (const auto& [name, entry] : json.Members()) {
            const std::filesystem::path picture = file.parent_path() / name;
            if (name != kWholeFolder && !std::filesystem::exists(picture.native() + ".svg"))
                entry.Fail("there is no such picture");
            SpriteSettings settings = SettingsFor(picture, table);
            Codec<SpriteSettings>::Read(entry, settings, Reader(library));
            if (!(settings.pixelsPerUnit > 0.0f && settings.resolution > 0.0f))
                entry.Fail("pixelsPerUnit and resolution must be above 0");
            table[picture] = settings;
        }
    }
    return table;
}

}  // namespace

void SpriteSettings::Describe(Fields<SpriteSettings>& fields) {
    fields.Setting("pivot", &SpriteSettings::pivot);
    fields.Setting("border", &SpriteSettings::border);
    fields.Setting("pixelsPerUnit", &SpriteSettings::pixelsPerUnit);
    fields.Setting("resolution", &SpriteSettings::resolution);
    fields.Setting("repeat", &SpriteSettings::repeat);
}

void Sprite::LoadFolder(const std::filesystem::path& folder, Library& library) {
    const SpriteSettingsTable table = ReadSpriteSettings(folder, library);
    for (const auto& file : Library::ListFiles(folder, ".svg")) {
        const std::filesystem::path picture = file.parent_path() / file.stem();
        const std::string id = std::string(kFolder) + picture.lexically_relative(folder).generic_string();
        const SpriteSettings settings = SettingsFor(picture, table);
        const Vec2 size = ReadSvgSize(file);
        if (!(size.x > 0.0f && size.y > 0.0f))
            throw ContentError(id + ".svg: the svg element needs a width and a height");
        if (std::max(size.x, size.y) * settings.resolution > kLargestRasterSide) {
            throw ContentError(id + ".svg: the picture is too large for its resolution");
        }
        library.Add(id, std::make_unique<Sprite>(file, size, settings));
    }
}

Vec2 Sprite::Pivot() const {
    const Vec2 fromTopLeft = _settings.pivot ? *_settings.pivot / _pixelSize : Vec2(0.5f);
    return {fromTopLeft.x, 1.0f - fromTopLeft.y};
}

}  // namespace engine
