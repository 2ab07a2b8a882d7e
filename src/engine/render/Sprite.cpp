/*
 * Loads a folder of SVG pictures into the library as sprites. The settings files are read first
 * into one table, keyed by picture path without the ending; then each picture is read, checked,
 * matched with its settings and added under an id made from its path. Problems found in a settings
 * entry or an unreadable picture stop the loading with an error.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "engine/content/Fields.h"
#include "engine/content/Library.h"
#include "engine/render/svg/SvgCheck.h"

namespace engine {
namespace {

constexpr std::string_view kSpriteSettingsFile = "sprites.json";
/// The entry that the entries after it, and the pictures without one, start from.
constexpr std::string_view kWholeFolder = "*";
/// Reads no more than one byte past the largest file that a picture may be, which the check then finds too large.
std::string ReadPicture(const std::filesystem::path& file, const std::string& source) {
    std::ifstream stream(file, std::ios::binary);
    std::string text(std::min<std::uintmax_t>(std::filesystem::file_size(file), SvgCheck::kMostBytes) + 1, '\0');
    stream.read(text.data(), std::ssize(text));
    // Asking for one byte more than the file has sets eof and fail on a normal read, so only bad()
    // tells of a real error.
    if (!stream.is_open() || stream.bad()) throw ContentError(source + ": the file cannot be read");
    text.resize(static_cast<size_t>(stream.gcount()));
    return text;
}

/// By the path, without its ending, of the picture that they are for.
using SpriteSettingsTable = std::map<std::filesystem::path, SpriteSettings>;

/// The picture's own, else its folder's, else the defaults.
SpriteSettings SettingsFor(const std::filesystem::path& picture, const SpriteSettingsTable& table) {
    auto entry = table.find(picture);
    // Looks in the picture's own folder alone; an entry for a folder further up does not reach it.
    if (entry == table.end()) entry = table.find(picture.parent_path() / kWholeFolder);
    return entry != table.end() ? entry->second : SpriteSettings();
}

SpriteSettingsTable ReadSpriteSettings(const std::filesystem::path& folder, const Library& library) {
    SpriteSettingsTable table;
    for (const auto& file : Library::ListFiles(folder, kSpriteSettingsFile)) {
        const Json json = Json::Load(file, file.lexically_relative(library.Folder()).generic_string());
        for (const auto& [name, entry] : json.Members()) {
            const std::filesystem::path picture = file.parent_path() / name;
            // The ending is appended, not replaced, so a picture named "a.b" is looked for as
            // "a.b.svg".
            if (name != kWholeFolder && !std::filesystem::exists(picture.native() + ".svg"))
                entry.Fail("there is no such picture");
            // Starting from what the table holds so far makes the order of entries matter. If "*"
            // sets pixelsPerUnit to 50, a later entry with just a pivot keeps the 50, while an
            // earlier one does not get it.
            SpriteSettings settings = SettingsFor(picture, table);
            Codec<SpriteSettings>::Read(entry, settings, Reader(library));
            // The negated form refuses NaN as well as zero and negative numbers.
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
        // Must be built like the keys in ReadSpriteSettings, folder path plus bare name, or the
        // lookup would miss.
        const std::filesystem::path picture = file.parent_path() / file.stem();
        // The file "ui/button.svg" within the folder gets the id `kFolder` followed by
        // "ui/button", with forward slashes on every platform.
        const std::string id = std::string(kFolder) + picture.lexically_relative(folder).generic_string();
        const SpriteSettings settings = SettingsFor(picture, table);
        const std::string source = id + ".svg";
        auto svg = std::make_shared<const std::string>(ReadPicture(file, source));
        const Vec2 size = SvgCheck::Run(*svg, settings.resolution, source);
        library.Add(id, std::make_unique<Sprite>(file, std::move(svg), size, settings));
    }
}

Vec2 Sprite::Pivot() const {
    // The setting counts picture pixels from the top left, the result is a fraction from the
    // bottom left. In a picture of 100 by 50, (25, 10) becomes (0.25, 0.2) and then (0.25, 0.8).
    // Without a setting it is the centre.
    const Vec2 fromTopLeft = _settings.pivot ? *_settings.pivot / _pixelSize : Vec2(0.5f);
    return {fromTopLeft.x, 1.0f - fromTopLeft.y};
}

}  // namespace engine
