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

/// By the path of the SVG file that they are for.
std::map<std::filesystem::path, SpriteSettings> ReadSpriteSettings(const std::filesystem::path& folder,
                                                                   const Library& library) {
    std::map<std::filesystem::path, SpriteSettings> settings;
    for (const auto& file : Library::ListFiles(folder, kSpriteSettingsFile)) {
        const Json json = Json::Load(file, file.lexically_relative(library.Folder()).generic_string());
        for (const auto& [name, entry] : json.Members()) {
            const std::filesystem::path svg = file.parent_path() / (name + ".svg");
            if (!std::filesystem::exists(svg)) entry.Fail("there is no such picture");
            const SpriteSettings& read = settings[svg] = ReadValue<SpriteSettings>(entry, Reader(library));
            if (!(read.pixelsPerUnit > 0.0f && read.resolution > 0.0f))
                entry.Fail("pixelsPerUnit and resolution must be above 0");
        }
    }
    return settings;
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
    auto settings = ReadSpriteSettings(folder, library);
    for (const auto& file : Library::ListFiles(folder, ".svg")) {
        const std::string id =
            std::string(kFolder) + file.lexically_relative(folder).replace_extension().generic_string();
        const Vec2 size = ReadSvgSize(file);
        if (!(size.x > 0.0f && size.y > 0.0f))
            throw ContentError(id + ".svg: the svg element needs a width and a height");
        if (std::max(size.x, size.y) * settings[file].resolution > kLargestRasterSide) {
            throw ContentError(id + ".svg: the picture is too large for its resolution");
        }
        library.Add(id, std::make_unique<Sprite>(file, size, settings[file]));
    }
}

Vec2 Sprite::Pivot() const {
    const Vec2 fromTopLeft = _settings.pivot ? *_settings.pivot / _pixelSize : Vec2(0.5f);
    return {fromTopLeft.x, 1.0f - fromTopLeft.y};
}

}  // namespace engine
